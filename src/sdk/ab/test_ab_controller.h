#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object_template.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "sdk/ab/ab_man.h"

namespace VantorSDK {

/// A row of the test panel, which steps through the values of one experiment.
class TestABDataChangeUI final : public engine::Component {
public:
    engine::Ref<engine::Label> typeTitleText;
    engine::Ref<engine::Label> valueText;
    engine::Ref<engine::Button> nextValueButton;
    engine::Ref<engine::Button> prevValueButton;

    /// An entry without a value logs an error, and the row does nothing.
    void Load(ABKeep entry);
    /// Forces the selected value, if there is one.
    void Apply();

private:
    static constexpr int kNone = -1;

    void Step(int direction);
    void ShowSelection();

    ABKeep keep;
    int selectionIndex = kNone;
};

/// The panel on which a tester forces the experiments' values.
class TestABController final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> root;
    engine::ObjectTemplate moduleTemplate;  ///< A `TestABDataChangeUI`.
    engine::Ref<engine::Transform> spawnRoot;
    engine::Ref<engine::Button> applyButton;

    /// Opens with a row for each enabled entry, in place of any earlier rows. With none, it is done at once.
    void Init(std::function<void()> onDone, const std::vector<ABKeep>& entries);

private:
    void Apply();

    std::function<void()> onTestApply;
    engine::Refs<TestABDataChangeUI> modules;
};

}  // namespace VantorSDK
