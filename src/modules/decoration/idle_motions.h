#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

// Both motions ease their speed in, each axis by itself, while they are driven, and out to a stop once they
// are let go.

/// Bobs an object between two offsets, along a sine on each axis.
class Levitation final : public engine::Component {
public:
    bool _isInitializedOnAwake = false;
    engine::Ref<engine::Transform> _levitatingObject;
    glm::vec3 _levitationVelocity;  ///< Radians of phase a second.
    float _acceleration = 0.0f;
    float _deceleration = 0.0f;
    glm::vec3 _startingOffsetForLevitation;  ///< The local position from which the two amplitudes count.
    glm::vec3 _levitationLowerAplitude;
    glm::vec3 _levitationUpperAmplitude;

    /// Eases in from the speed that it has, starting midway between the amplitudes.
    void Initialize();
    /// Eases out.
    void Reset() { _isAccelerating = false; }

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    bool _isInitialized = false;  ///< Whether it moves at all.
    bool _isAccelerating = false;
    glm::vec3 _levitationCurrentVelocity{};
    glm::vec3 _currentLevitationValue{};  ///< The phase.
};

/// Spins an object about its own axes.
class Rotation final : public engine::Component {
public:
    bool _isInitializedOnAwake = false;
    engine::Ref<engine::Transform> _rotatingObject;
    glm::vec3 _angulerVelocity;  ///< Degrees a second.
    float _angulerAcceleration = 0.0f;
    float _angulerDeceleration = 0.0f;

    /// Eases in from the speed that it has.
    void Initialize() { _isInitialized = _isRotating = true; }
    /// Eases out.
    void Reset() { _isRotating = false; }

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    bool _isInitialized = false;  ///< Whether it moves at all.
    bool _isRotating = false;
    glm::vec3 _rotationCurrentAngulerVelocity{};
};
