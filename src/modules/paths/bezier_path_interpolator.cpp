/*
 * Each frame turns an object's closest distance along a path into a fraction of its length, and
 * raises events for that fraction and its place in a window.
 */
#include "modules/paths/bezier_path_interpolator.h"

#include <utility>

#include "engine/path/scene_path.h"
#include "engine/scene/transform.h"

namespace Module::Path {

void BezierPathInterpolator::OnFrame() {
    if (!_bezierPathReference) return;
    if (!_pathLength) {
        _pathLength = _bezierPathReference->Length();
        _remapDifference = _remapInMax - _remapInMin;
    }
    if (!_pathFollowingObject) return;

    const float distance = _bezierPathReference->ClosestDistance(_pathFollowingObject->Position());
    const float fraction = *_pathLength > 0.0f ? distance / *_pathLength : 0.0f;
    const float remapped = Remapped(fraction);

    const bool inside = _remapInMin <= fraction && fraction <= _remapInMax;
    // Stores this frame's answer and returns the last one's, so entering and leaving are raised
    // only on the frame of the change.
    const bool wasInside = std::exchange(_hasEnteredTheRemapValue, inside);
    if (inside && !wasInside) OnPassingRemapEnteredValue.Raise(remapped);
    if (wasInside && !inside) OnPassingRemapExitValue.Raise(engine::Clamp01(remapped));

    OnPassingRemapValue.Raise(engine::Clamp01(remapped));
    OnPassingInterpolatedValueByPositionOnPath.Raise(fraction);
}

float BezierPathInterpolator::Remapped(float fraction) const {
    // A window without width has nothing to divide by, so it acts as a step.
    if (_remapDifference == 0.0f) return fraction < _remapInMin ? _remapOutMin : _remapOutMax;
    // A window from 0.2 to 0.6 puts 0.3 a quarter of the way between the outputs.
    return engine::Lerp(_remapOutMin, _remapOutMax, (fraction - _remapInMin) / _remapDifference);
}

}  // namespace Module::Path
