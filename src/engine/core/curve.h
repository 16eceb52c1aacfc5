#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {

/// A function of one number, drawn as cubic Hermite segments between keys and level beyond the first and
/// the last. Without keys it is 0 everywhere.
///
///     engine::Curve({{0.0f, 0.25f}, {1.0f, 1.0f}})  // two keys with flat tangents
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float slopeIn = 0.0f;
        float slopeOut = 0.0f;
    };

    Curve() = default;
    /// The keys may come in any order. Two at the same time make a jump.
    explicit Curve(std::vector<Key> keys);

    // These run over the times 0 to 1.
    static Curve Constant(float value);
    static Curve Linear(float from = 0.0f, float to = 1.0f);
    static Curve EaseInOut(float from = 0.0f, float to = 1.0f);

    /// Smoothly through the (time, value) points, never overshooting one.
    static Curve Through(const std::vector<glm::vec2>& points);
    /// In straight lines through the (time, value) points.
    static Curve Polyline(const std::vector<glm::vec2>& points);

    float At(float time) const;
    bool IsEmpty() const { return keys.empty(); }

private:
    std::vector<Key> keys;
};

/// Colours blended evenly between keys, and held beyond the first and the last. Without keys it is white.
class Gradient {
public:
    struct Key {
        float time = 0.0f;
        Color color;
    };

    Gradient() = default;
    /// The keys may come in any order.
    explicit Gradient(std::vector<Key> keys);

    /// Over the times 0 to 1.
    static Gradient Between(Color from, Color to);

    Color At(float time) const;

private:
    std::vector<Key> keys;
};

}  // namespace engine
