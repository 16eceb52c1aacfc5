#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "foundation/values/core_enums.h"

/// A short animation of local poses by curves, which must be held by a `std::shared_ptr`. A play counts 17 ms
/// for each step, however long the frames take, and ends with the position that it began with. A missing
/// curve or a destroyed transform stops it, without its end action.
class TransformAnimatorAsset : public std::enable_shared_from_this<TransformAnimatorAsset> {
public:
    bool isPositionAnimationEnabled = false;
    bool isRotationAnimationEnabled = false;
    bool isScalingAnimationEnabled = false;
    float durationOfAnimation = 1.0f;  ///< Seconds.

    /// With separate curves, a transition out multiplies the start position by them, and a transition in
    /// stands at the offset.
    CoreEnums::AxisType axisTypeForPositionAnimation = CoreEnums::AxisType::OneForAll;
    /// In comes from the offset; out goes to it.
    CoreEnums::TransitionType transitionTypeForPosition = CoreEnums::TransitionType::TransitionIn;
    glm::vec3 animatedLocalPosition;  ///< An offset from the start.
    engine::Curve curveForPositionAnimation;
    engine::Curve curveForPositionAnimationOnX;
    engine::Curve curveForPositionAnimationOnY;
    engine::Curve curveForPositionAnimationOnZ;

    /// Separate curves multiply the end angles.
    CoreEnums::AxisType axisTypeForRotationAnimation = CoreEnums::AxisType::OneForAll;
    glm::vec3 animatedLocalEulerAngle;  ///< An offset from the start.
    engine::Curve curveForLocalEulerAngleAnimation;
    engine::Curve curveForLocalEulerAngleAnimationOnX;
    engine::Curve curveForLocalEulerAngleAnimationOnY;
    engine::Curve curveForLocalEulerAngleAnimationOnZ;

    CoreEnums::AxisType axisTypeForScalingAnimation = CoreEnums::AxisType::OneForAll;
    CoreEnums::InitialScalePoint initialScalePoint = CoreEnums::InitialScalePoint::Current;
    glm::vec3 initialLocalScale;   ///< For `InitialScalePoint::New`.
    glm::vec3 animatedLocalScale;  ///< The end scale itself.
    engine::Curve curveForLocalScaleAnimation;
    engine::Curve curveForLocalScaleAnimationOnX;
    engine::Curve curveForLocalScaleAnimationOnY;
    engine::Curve curveForLocalScaleAnimationOnZ;

    /// Takes the first step at once. If this asset is animating one of them already, it only warns.
    void DoAnimate(engine::Refs<engine::Transform> listOfTransforms,
                   std::function<void()> OnAnimationEnd = {});

private:
    class ControllerForDynamicAnimation;

    bool IsBusy(engine::Ref<engine::Transform> transform) const;
    static engine::Routine Play(std::shared_ptr<TransformAnimatorAsset> asset,
                                engine::Refs<engine::Transform> transforms, std::function<void()> onEnd);
    void OnRemovingAnimationFromTheList(const ControllerForDynamicAnimation& play,
                                        const std::function<void()>& onEnd);

    /// Each play's routine owns its controller, so an entry expires however the play ends.
    std::vector<std::weak_ptr<ControllerForDynamicAnimation>> _listOfDynamicAnimation;
};
