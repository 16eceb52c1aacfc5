#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/persistence/saved_data.h"
#include "foundation/values/references.h"

/// A saved experience total, whose changes a subclass gives a meaning. An override of a hook calls this
/// class's first.
class ExperienceComponent : public engine::Component {
public:
    StringReference _uniqueExperieneKey;

    /// The previous total and the new one, at creation and after every write. A previous total of 0 counts as
    /// none, and the new one stands in for it.
    engine::Event<double, double> OnExperienceChanged;

    double GetExperience() const { return _experienceSavedData.value().GetData(); }
    void AddExperience(double value) { _experienceSavedData.value().SetData(GetExperience() + value); }
    void ResetExperience() { _experienceSavedData.value().SetData(0.0); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Hears `OnExperienceChanged` while the component is enabled.
    virtual void OnExperienceUpdated(double oldExperience, double newExperience) = 0;

private:
    void Report(double total);

    std::optional<SavedData<double>> _experienceSavedData;
    double _previousValueOfExperience = 0.0;
};
