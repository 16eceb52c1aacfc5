/*
 * Moves, turns and scales a transform over game time with coroutines, and measures the angle from
 * one transform's forward direction to another's position. The timed routines step once a frame
 * until a `Stopwatch` runs out, then write the exact end values and call `onComplete` last. The
 * two walks run until they reach their point instead. Progress lives in each routine's own locals,
 * so two routines running on one transform both write to it.
 */
#include "foundation/extensions/transform_extender.h"

#include "engine/core/time.h"
#include "foundation/helpers/value_types.h"

namespace TransformExtender {
namespace {

constexpr float kWalkArrivalDistance = 0.2f;

/// Game time since a routine began.
class Stopwatch {
public:
    float Elapsed() const { return engine::time::Now() - start; }
    // The bound is exclusive, so a budget of 0 ends a timed loop before its first pass.
    // `ReTransform` and `ReOrient` rely on this to avoid dividing by zero.
    bool IsWithin(float seconds) const { return engine::time::Now() < start + seconds; }

private:
    float start = engine::time::Now();
};

// Each frame covers a share of the turn still left, so the turn slows as it nears the direction: a
// rate of 5 over a 0.02 s frame blends 0.1 of the way.
void TurnToward(engine::Transform& transform, glm::vec3 direction, float rate) {
    if (rate <= 0.0f) return;
    transform.SetRotation(
        LerpRotation(transform.Rotation(), engine::LookRotation(direction), rate * engine::time::Delta()));
}

// Multiplying both vectors by `keptAxes` zeroes the world axes that should not count, so the angle
// lies in the plane that remains.
float AngleAlong(glm::vec3 keptAxes, const engine::Transform& obj, const engine::Transform& target) {
    return engine::Angle(obj.Forward() * keptAxes, (target.Position() - obj.Position()) * keptAxes);
}

}  // namespace

// A quaternion and its negative are the same rotation, so a negative dot product flips `to` to
// take the shorter arc. Halfway between rotations 90 degrees apart, the straight blend has a
// length of about 0.92, hence the normalizing.
glm::quat LerpRotation(glm::quat from, glm::quat to, float t) {
    return glm::normalize(engine::Lerp(from, glm::dot(from, to) < 0.0f ? -to : to, t));
}

engine::Routine RotateTowards(engine::Ref<engine::Transform> transform, glm::vec3 lookToPoint,
                              float timeBudget, Action onComplete) {
    engine::Routine turn = ReOrient(transform, engine::LookRotation(lookToPoint - transform->Position()),
                                    timeBudget, /*isLocal=*/false, std::move(onComplete));
    co_await turn;
}

engine::Routine MoveToPoint(engine::Ref<engine::Transform> transform, glm::vec3 moveToPoint, float speed,
                            float accelration, float maxSpeed, float rotRate, Action onComplete,
                            std::function<void(float)> onSpeedSet) {
    const glm::vec3 direction = engine::Normalized(moveToPoint - transform->Position());
    while (true) {
        TurnToward(*transform, direction, rotRate);
        speed = engine::Clamp(speed + accelration * engine::time::Delta(), 0.0f, maxSpeed);
        transform->Translate(direction * speed * engine::time::Delta(), engine::Space::World);
        if (onSpeedSet) onSpeedSet(speed);
        // Zero or less means that the step reached or passed the point. Leaving before the wait
        // lets the snap below undo the overshoot in the same frame.
        if (glm::dot(moveToPoint - transform->Position(), direction) <= 0.0f) break;
        co_await engine::NextFrame();
    }
    transform->SetPosition(moveToPoint);
    if (onSpeedSet) onSpeedSet(0.0f);
    if (onComplete) onComplete();
}

engine::Routine SteadyWalk(engine::Ref<engine::Transform> transform, glm::vec3 pointToMove, float speed,
                           float rotationLerpRate) {
    const glm::vec3 direction = engine::Normalized(pointToMove - transform->Position());
    glm::vec3 offset;
    do {
        TurnToward(*transform, direction, rotationLerpRate);
        // Measured before the step, so one more step is taken once the transform is in range. The
        // dot product in the loop condition catches a step that jumps right over the arrival
        // radius.
        offset = pointToMove - transform->Position();
        transform->Translate(direction * speed * engine::time::Delta(), engine::Space::World);
        co_await engine::NextFrame();
    } while (glm::length(offset) > kWalkArrivalDistance && glm::dot(offset, direction) > 0.0f);
}

engine::Routine ReTransform(engine::Ref<engine::Transform> transform, engine::Ref<engine::Transform> target,
                            float timeBudget, bool doPosition, bool doRotation, bool doScale,
                            Action onComplete) {
    const auto apply = [&](const Xform& pose) {
        if (doRotation) transform->SetRotation(pose.rotation);
        if (doPosition) transform->SetPosition(pose.position);
        if (doScale) transform->SetLocalScale(pose.scale);
    };
    const Xform start(*transform);
    for (const Stopwatch watch; watch.IsWithin(timeBudget);) {
        const float t = watch.Elapsed() / timeBudget;
        // The start stays fixed while the target is read afresh: 0.5 s into a 2 s budget, the
        // transform is a quarter of the way to wherever the target is now.
        apply({engine::Lerp(start.position, target->Position(), t),
               LerpRotation(start.rotation, target->Rotation(), t),
               engine::Lerp(start.scale, target->LocalScale(), t)});
        co_await engine::NextFrame();
    }
    apply(Xform(*target));
    if (onComplete) onComplete();
}

engine::Routine ReOrient(engine::Ref<engine::Transform> transform, glm::quat finalRot, float timeBudget,
                         bool isLocal, Action onComplete) {
    const auto apply = [&](glm::quat rotation) {
        isLocal ? transform->SetLocalRotation(rotation) : transform->SetRotation(rotation);
    };
    // Must be read in the same space that `apply` writes, or the blend would start from the wrong
    // rotation.
    const glm::quat start = isLocal ? transform->LocalRotation() : transform->Rotation();
    for (const Stopwatch watch; watch.IsWithin(timeBudget);) {
        apply(LerpRotation(start, finalRot, watch.Elapsed() / timeBudget));
        co_await engine::NextFrame();
    }
    apply(finalRot);
    if (onComplete) onComplete();
}

engine::Routine GetGrabbed(engine::Ref<engine::Transform> transform, engine::Ref<engine::Transform> grabPoint,
                           float maxTime, float lerpRate, bool doRotation, float scaleRatio,
                           Action onComplete) {
    const glm::vec3 startScale = transform->LocalScale();
    const glm::vec3 endScale = startScale * scaleRatio;
    for (const Stopwatch watch; watch.IsWithin(maxTime);) {
        // Position and rotation blend from their current values, so their shares compound, while
        // scale blends from `startScale`. At rate 2 after 0.1 s, `pull` is 0.2: a fifth of the
        // remaining gap, but a fifth of the whole scale change.
        const float pull = watch.Elapsed() * lerpRate;
        if (doRotation)
            transform->SetRotation(LerpRotation(transform->Rotation(), grabPoint->Rotation(), pull));
        transform->SetPosition(engine::Lerp(transform->Position(), grabPoint->Position(), pull));
        transform->SetLocalScale(engine::Lerp(startScale, endScale, pull));
        co_await engine::NextFrame();
    }
    if (doRotation) transform->SetRotation(grabPoint->Rotation());
    transform->SetPosition(grabPoint->Position());
    transform->SetLocalScale(endScale);
    transform->SetParent(grabPoint);
    if (onComplete) onComplete();
}

engine::Routine GetCustomGrabbed(engine::Ref<engine::Transform> transform,
                                 engine::Ref<engine::Transform> grabPoint, float maxTime, float lerpRate,
                                 float scaleRatio, glm::vec3 offset, glm::vec3 eulRot, Action onComplete) {
    // Comes first because the scale read next and the pose blended below are relative to the
    // parent. The loop therefore need not read the grab point again, even if it moves.
    transform->SetParent(grabPoint);
    const glm::vec3 startScale = transform->LocalScale();
    const glm::vec3 endScale = startScale * scaleRatio;
    const glm::quat endRotation = engine::FromEuler(eulRot);
    for (const Stopwatch watch; watch.IsWithin(maxTime);) {
        const float pull = watch.Elapsed() * lerpRate;
        transform->SetLocalPose(engine::Lerp(transform->LocalPosition(), offset, pull),
                                LerpRotation(transform->LocalRotation(), endRotation, pull));
        transform->SetLocalScale(engine::Lerp(startScale, endScale, pull));
        co_await engine::NextFrame();
    }
    transform->SetLocalPose(offset, endRotation);
    transform->SetLocalScale(endScale);
    if (onComplete) onComplete();
}

float AngleFromForward_Degrees(const engine::Transform& obj, const engine::Transform& target) {
    return AngleAlong(glm::vec3(1.0f), obj, target);
}

float AngleFromForward_HorizontalDegrees(const engine::Transform& obj, const engine::Transform& target) {
    return AngleAlong(engine::kRight + engine::kForward, obj, target);
}

float AngleFromForward_VerticalDegrees(const engine::Transform& obj, const engine::Transform& target) {
    return AngleAlong(engine::kUp + engine::kForward, obj, target);
}

bool IsTargetWithinAngles(const engine::Transform& obj, const engine::Transform& target,
                          glm::vec2 angleBounds) {
    // Both limits are inclusive and both must hold: with bounds (30, 10), a target 20 degrees
    // aside and 12 degrees up is out.
    return AngleFromForward_HorizontalDegrees(obj, target) <= angleBounds.x &&
           AngleFromForward_VerticalDegrees(obj, target) <= angleBounds.y;
}

}  // namespace TransformExtender
