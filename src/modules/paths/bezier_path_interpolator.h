#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class ScenePath;
}

namespace Module::Path {

/// Reports how far along a path an object has come, and how far through a window of that path.
class BezierPathInterpolator : public engine::Component {
public:
    engine::Ref<engine::Transform> _pathFollowingObject;
    engine::Ref<engine::ScenePath> _bezierPathReference;
    // The window, in fractions of the path, and the values that its two ends are reported as.
    float _remapInMin = 0.0f;
    float _remapInMax = 1.0f;
    float _remapOutMin = 0.0f;
    float _remapOutMax = 0.0f;

    /// Every frame, with the fraction of the whole path.
    engine::BindableEvent<float> OnPassingInterpolatedValueByPositionOnPath;
    /// Every frame, with the window's value clamped to [0, 1].
    engine::BindableEvent<float> OnPassingRemapValue;
    engine::BindableEvent<float> OnPassingRemapEnteredValue;  ///< Not clamped.
    engine::BindableEvent<float> OnPassingRemapExitValue;

    void AssignPathFollowingObject(engine::Ref<engine::Transform> value) { _pathFollowingObject = value; }

protected:
    void OnFrame() override;

private:
    float Remapped(float fraction) const;

    // Both taken once, as soon as there is a path.
    std::optional<float> _pathLength;
    float _remapDifference = 0.0f;  ///< The window's width.
    bool _hasEnteredTheRemapValue = false;
};

}  // namespace Module::Path
