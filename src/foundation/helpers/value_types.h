#pragma once

#include "engine/scene/transform.h"

// The tools library's small records.

/// A closed interval.
struct Range {
    float min = 0.0f;
    float max = 0.0f;
};

struct Boundary2D {
    Range x;
    Range y;
};

struct Boundary {
    Range x;
    Range y;
    Range z;
};

/// A snapshot of a pose: the world position and rotation, but the local scale.
struct Xform {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;

    Xform() = default;
    Xform(glm::vec3 position, glm::quat rotation, glm::vec3 scale)
        : position(position), rotation(rotation), scale(scale) {}
    explicit Xform(const engine::Transform& transform)
        : Xform(transform.Position(), transform.Rotation(), transform.LocalScale()) {}
};

struct TransID {
    engine::Ref<engine::Transform> transform;
    int ID = 0;
};

struct Direction {
    bool forward = false;
    bool back = false;
    bool right = false;
    bool left = false;
};

/// A count for each side.
struct Side {
    int left = 0;
    int right = 0;
};

struct Vector5 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f, v = 0.0f;
};

struct Vector6 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f, v = 0.0f, u = 0.0f;
};
