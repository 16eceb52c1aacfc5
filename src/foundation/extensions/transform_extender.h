#pragma once

#include <functional>

#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

/// Routines that take a transform somewhere in game time, for the caller to start on a component, and the
/// angles at which it sees a target. Rates are per second.
namespace TransformExtender {

using Action = std::function<void()>;

/// A straight blend, the short way round, brought back to unit length.
glm::quat LerpRotation(glm::quat from, glm::quat to, float t);

engine::Routine RotateTowards(engine::Ref<engine::Transform> transform, glm::vec3 lookToPoint,
                              float timeBudget, Action onComplete = {});

/// Moves in a straight line and ends exactly on the point, turning that way if `rotRate` is positive.
/// `onSpeedSet` hears the speed of every step, and 0 on arrival.
engine::Routine MoveToPoint(engine::Ref<engine::Transform> transform, glm::vec3 moveToPoint, float speed,
                            float accelration = 100.0f, float maxSpeed = 1000.0f, float rotRate = -1.0f,
                            Action onComplete = {}, std::function<void(float)> onSpeedSet = {});

/// Stops near the point, not on it.
engine::Routine SteadyWalk(engine::Ref<engine::Transform> transform, glm::vec3 pointToMove, float speed,
                           float rotationLerpRate = -1.0f);

/// Blends to the pose of a target that may be moving.
engine::Routine ReTransform(engine::Ref<engine::Transform> transform, engine::Ref<engine::Transform> target,
                            float timeBudget, bool doPosition = true, bool doRotation = true,
                            bool doScale = false, Action onComplete = {});

engine::Routine ReOrient(engine::Ref<engine::Transform> transform, glm::quat finalRot, float timeBudget,
                         bool isLocal = false, Action onComplete = {});

/// Closes in on the grab point ever faster, and becomes its child after `maxTime`.
engine::Routine GetGrabbed(engine::Ref<engine::Transform> transform, engine::Ref<engine::Transform> grabPoint,
                           float maxTime, float lerpRate, bool doRotation = true, float scaleRatio = 1.0f,
                           Action onComplete = {});

/// Becomes the grab point's child at once, and closes in on the local pose `offset`, `eulRot`.
engine::Routine GetCustomGrabbed(engine::Ref<engine::Transform> transform,
                                 engine::Ref<engine::Transform> grabPoint, float maxTime, float lerpRate,
                                 float scaleRatio = 1.0f, glm::vec3 offset = {}, glm::vec3 eulRot = {},
                                 Action onComplete = {});

/// In [0, 180]; 0 for a target at the object's own position.
float AngleFromForward_Degrees(const engine::Transform& obj, const engine::Transform& target);
/// As seen from above.
float AngleFromForward_HorizontalDegrees(const engine::Transform& obj, const engine::Transform& target);
/// As seen along the world's x axis.
float AngleFromForward_VerticalDegrees(const engine::Transform& obj, const engine::Transform& target);
/// `angleBounds` holds the largest horizontal and vertical angles.
bool IsTargetWithinAngles(const engine::Transform& obj, const engine::Transform& target,
                          glm::vec2 angleBounds);

}  // namespace TransformExtender
