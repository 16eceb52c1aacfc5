/*
 * Moves, turns and scales transforms along curves in fixed steps of time. `DoAnimate` turns down a
 * request that touches a busy transform, and otherwise starts `Play`, a routine that records the
 * starting poses in a controller, shows one pose per step and runs the end action last. The
 * asset's list of weak pointers to controllers is what marks transforms as busy, so a controller
 * is listed before the routine first waits and unlisted before the end action runs.
 */
#include "foundation/motion/transform_animator_asset.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/scheduling/stepped_routines.h"

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;
constexpr float kStepMilliseconds = 17.0f;

float Sample(const engine::Curve& curve, float t) {
    if (curve.IsEmpty()) throw std::logic_error("A transform animation lacks one of its curves");
    return curve.At(t);
}

glm::vec3 Sample(const engine::Curve& x, const engine::Curve& y, const engine::Curve& z, float t) {
    return {Sample(x, t), Sample(y, t), Sample(z, t)};
}

}  // namespace

// Holds the starting poses of one play. Each pose is computed from these and not from the pose
// shown before, so rounding does not build up over the steps.
class TransformAnimatorAsset::ControllerForDynamicAnimation {
public:
    ControllerForDynamicAnimation(const TransformAnimatorAsset& asset,
                                  const engine::Refs<engine::Transform>& transforms)
        : asset(asset) {
        // With `New`, scaling starts from the asset's scale, but the transform itself is not
        // touched until the first `Show`.
        const bool newScale = asset.initialScalePoint == CoreEnums::InitialScalePoint::New;
        for (const auto& transform : transforms) {
            starts.push_back({transform, transform->LocalPosition(), transform->LocalEuler(),
                              newScale ? asset.initialLocalScale : transform->LocalScale()});
        }
    }

    bool Animates(engine::Ref<engine::Transform> transform) const {
        // A play that has lost a transform no longer counts as busy, even before its routine
        // notices, so its surviving transforms can be animated again at once.
        return IsIntact() && std::ranges::find(starts, transform, &Start::transform) != starts.end();
    }

    bool IsIntact() const {
        // One destroyed transform breaks the whole play. An empty list is intact, so such a play
        // runs its full time and still calls the end action.
        return std::ranges::all_of(starts, [](const Start& start) { return bool(start.transform); });
    }

    void Show(float t, bool isLast) const {
        for (const auto& [transform, position, angles, scale] : starts) {
            if (asset.isPositionAnimationEnabled)
                transform->SetLocalPosition(isLast ? position : PositionAt(position, t));
            if (asset.isRotationAnimationEnabled) transform->SetLocalEuler(AnglesAt(angles, t));
            if (asset.isScalingAnimationEnabled) transform->SetLocalScale(ScaleAt(scale, t));
        }
    }

private:
    using enum CoreEnums::AxisType;

    struct Start {
        engine::Ref<engine::Transform> transform;
        glm::vec3 position;
        glm::vec3 angles;
        glm::vec3 scale;
    };

    glm::vec3 PositionAt(glm::vec3 start, float t) const {
        // With one curve, a start of 1, an offset of 4 and a share of 0.25 give 4 on the way in
        // (from 5 towards 1) and 2 on the way out.
        const glm::vec3 away = start + asset.animatedLocalPosition;
        const bool comesIn = asset.transitionTypeForPosition == CoreEnums::TransitionType::TransitionIn;
        if (asset.axisTypeForPositionAnimation == OneForAll) {
            const float share = Sample(asset.curveForPositionAnimation, t);
            return comesIn ? engine::Lerp(away, start, share) : engine::Lerp(start, away, share);
        }
        if (comesIn) return away;
        return start * Sample(asset.curveForPositionAnimationOnX, asset.curveForPositionAnimationOnY,
                              asset.curveForPositionAnimationOnZ, t);
    }

    glm::vec3 AnglesAt(glm::vec3 start, float t) const {
        const glm::vec3 end = start + asset.animatedLocalEulerAngle;
        if (asset.axisTypeForRotationAnimation == OneForAll) {
            return engine::Lerp(start, end, Sample(asset.curveForLocalEulerAngleAnimation, t));
        }
        // The start angle is scaled too: a start of 10, an offset of 90 and a share of 0.5 give
        // 50, where the single curve gives 55.
        return end * Sample(asset.curveForLocalEulerAngleAnimationOnX,
                            asset.curveForLocalEulerAngleAnimationOnY,
                            asset.curveForLocalEulerAngleAnimationOnZ, t);
    }

    glm::vec3 ScaleAt(glm::vec3 start, float t) const {
        const glm::vec3 shares =
            asset.axisTypeForScalingAnimation == OneForAll
                ? glm::vec3(Sample(asset.curveForLocalScaleAnimation, t))
                : Sample(asset.curveForLocalScaleAnimationOnX, asset.curveForLocalScaleAnimationOnY,
                         asset.curveForLocalScaleAnimationOnZ, t);
        // Clamping keeps a curve that overshoots from passing the end scale: from 1 to 3, a share
        // of 1.2 gives 3.
        return start + (asset.animatedLocalScale - start) * glm::clamp(shares, 0.0f, 1.0f);
    }

    // Settings are read through this at each step, so a changed curve or offset shows in a running
    // play. `Play` keeps the asset alive for it.
    const TransformAnimatorAsset& asset;
    std::vector<Start> starts;
};

void TransformAnimatorAsset::DoAnimate(engine::Refs<engine::Transform> listOfTransforms,
                                       std::function<void()> OnAnimationEnd) {
    // Must come before `IsBusy`, which locks each entry and uses the result without a null check.
    std::erase_if(_listOfDynamicAnimation, [](const auto& play) { return play.expired(); });
    if (std::ranges::any_of(listOfTransforms, [this](const auto& transform) { return IsBusy(transform); })) {
        engine::log::Warning(
            "One of the 'transform' is busy with another animation. Failed To Execute the requested "
            "animation");
        return;
    }
    engine::StartFreeRoutine(
        Play(shared_from_this(), std::move(listOfTransforms), std::move(OnAnimationEnd)));
}

bool TransformAnimatorAsset::IsBusy(engine::Ref<engine::Transform> transform) const {
    return std::ranges::any_of(_listOfDynamicAnimation,
                               [&](const auto& play) { return play.lock()->Animates(transform); });
}

// Static, with the asset taken by value, so that the routine itself shares ownership of the asset
// while it is suspended.
engine::Routine TransformAnimatorAsset::Play(std::shared_ptr<TransformAnimatorAsset> asset,
                                             engine::Refs<engine::Transform> transforms,
                                             std::function<void()> onEnd) {
    auto play = std::make_shared<ControllerForDynamicAnimation>(*asset, transforms);
    asset->_listOfDynamicAnimation.push_back(play);

    // A step at most each frame, so that slow frames draw the play out; but the steps are due 17 ms apart
    // from the start, not 17 ms after each frame, or frames of 16.7 ms would take two to a step.
    const engine::Until nextStep = EveryRealStep(kStepMilliseconds / kMillisecondsPerSecond);
    const float total = asset->durationOfAnimation * kMillisecondsPerSecond;
    const int steps = StepsIn(total, kStepMilliseconds);
    for (int step = 0; step < steps; ++step) {
        // For a duration of 1 second, step 10 shows the pose at 170 / 1000 = 0.17.
        play->Show(float(step) * kStepMilliseconds / total, /*isLast=*/false);
        co_await engine::NextFrame();
        co_await nextStep;
        // Transforms may be destroyed during the waits, and `Show` uses them unchecked.
        if (!play->IsIntact()) co_return;
    }
    play->Show(1.0f, /*isLast=*/true);
    asset->OnRemovingAnimationFromTheList(*play, onEnd);
}

void TransformAnimatorAsset::OnRemovingAnimationFromTheList(const ControllerForDynamicAnimation& play,
                                                            const std::function<void()>& onEnd) {
    // The controller is still alive here, so its entry would not count as expired. Removing it
    // first lets the end action animate the same transforms again.
    std::erase_if(_listOfDynamicAnimation, [&](const auto& listed) { return listed.lock().get() == &play; });
    if (onEnd) onEnd();
}
