#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

/// A speed on three axes that eases in while it is driven, and out to a stop when it is let go.
class EasedSpeed {
public:
    void Drive() { moving = driven = true; }
    void LetGo() { driven = false; }
    bool IsMoving() const { return moving; }

    /// Eases each axis by itself for one frame, and returns the way covered in that frame.
    glm::vec3 Advance(glm::vec3 topSpeed, float acceleration, float deceleration);

private:
    glm::vec3 speed;
    bool moving = false;
    bool driven = false;
};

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
    void Reset() { speed.LetGo(); }

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    EasedSpeed speed;
    glm::vec3 _currentLevitationValue;  ///< The phase.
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
    void Initialize() { speed.Drive(); }
    /// Eases out.
    void Reset() { speed.LetGo(); }

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    EasedSpeed speed;
};
