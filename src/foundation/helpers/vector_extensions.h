#pragma once

#include "engine/core/maths.h"

/// A function named after axes keeps those, and replaces the other.
namespace VectorExtensions {

inline glm::vec3 XY(glm::vec3 v, float z = 0.0f) {
    return {v.x, v.y, z};
}
inline glm::vec3 XY(glm::vec2 v, float z = 0.0f) {
    return {v, z};
}
inline glm::vec3 XZ(glm::vec3 v, float y = 0.0f) {
    return {v.x, y, v.z};
}
inline glm::vec3 YZ(glm::vec3 v, float x = 0.0f) {
    return {x, v.y, v.z};
}
inline glm::vec2 X(glm::vec2 v, float y = 0.0f) {
    return {v.x, y};
}
inline glm::vec2 Y(glm::vec2 v, float x = 0.0f) {
    return {x, v.y};
}
inline glm::vec2 ToVector2(glm::vec3 v) {
    return {v.x, v.y};
}

inline glm::vec3 Add(glm::vec3 v, float x = 0.0f, float y = 0.0f, float z = 0.0f) {
    return v + glm::vec3(x, y, z);
}
inline glm::vec3 AddX(glm::vec3 v, float amount = 0.0f) {
    return Add(v, amount, 0.0f, 0.0f);
}
inline glm::vec3 AddY(glm::vec3 v, float amount = 0.0f) {
    return Add(v, 0.0f, amount, 0.0f);
}
inline glm::vec3 AddZ(glm::vec3 v, float amount = 0.0f) {
    return Add(v, 0.0f, 0.0f, amount);
}

}  // namespace VectorExtensions

/// Further turns, in degrees, about a rotation's own axes.
namespace QuaternionExtensions {

inline glm::quat Add(glm::quat rt, glm::quat rotation) {
    return rt * rotation;
}
inline glm::quat Add(glm::quat rt, glm::vec3 rotation) {
    return rt * engine::FromEuler(rotation);
}
inline glm::quat Add(glm::quat rt, float x = 0.0f, float y = 0.0f, float z = 0.0f) {
    return Add(rt, glm::vec3(x, y, z));
}
inline glm::quat AddX(glm::quat rt, float x = 0.0f) {
    return Add(rt, x, 0.0f, 0.0f);
}
inline glm::quat AddY(glm::quat rt, float y = 0.0f) {
    return Add(rt, 0.0f, y, 0.0f);
}
inline glm::quat AddZ(glm::quat rt, float z = 0.0f) {
    return Add(rt, 0.0f, 0.0f, z);
}
inline glm::quat Substract(glm::quat rt, glm::quat rotation) {
    return rt * glm::inverse(rotation);
}

}  // namespace QuaternionExtensions
