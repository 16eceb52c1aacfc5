#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/maths.h"

// Bullet has no handedness of its own, so the world's coordinates pass through unchanged.
namespace engine::physics {

inline btVector3 ToBullet(glm::vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btQuaternion ToBullet(glm::quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline btTransform ToBullet(glm::vec3 position, glm::quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline glm::vec3 ToGlm(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline glm::quat ToGlm(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

inline const btVector3 kZero(0.0f, 0.0f, 0.0f);

}  // namespace engine::physics
