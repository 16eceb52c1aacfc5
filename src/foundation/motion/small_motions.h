#pragma once

#include "engine/scene/scene_object.h"

/// Bobs around the local position that it has at its first frame.
class BasicBouncy final : public engine::Component {
public:
    float frequency = 0.0f;  ///< Bobs a game second.
    glm::vec3 amplitude;     ///< From the lowest point to the highest.
    float offset = 0.5f;     ///< Half amplitudes by which the middle of the bob is raised.

protected:
    void OnFirstFrame() override { iniPos = GetTransform().LocalPosition(); }
    void OnFrame() override;

private:
    glm::vec3 iniPos;
};

class SpinController final : public engine::Component {
public:
    glm::vec3 spinRate = engine::kUp;  ///< Degrees a game second.
    engine::Space space = engine::Space::World;

protected:
    void OnFrame() override;
};

class RotationOverTime final : public engine::Component {
public:
    glm::vec3 rotationSpeed;  ///< Degrees a game second.
    engine::Space relativeTo = engine::Space::World;

protected:
    void OnFrame() override;
};

/// Swells and shrinks for ever.
class MotionHandler final : public engine::Component {
public:
    float duration = 1.0f;  ///< Game seconds each way.
    float scaleMultiplier = 1.2f;

protected:
    void OnFirstFrame() override;
};

/// Slides its target along, and takes it back by `repeatLength` each time it has gone that far.
class ScrollRepeater final : public engine::Component {
public:
    glm::vec3 scrollVelocity{-1.0f, 0.0f, 0.0f};  ///< World units a game second.
    float repeatLength = 100.0f;
    engine::Ref<engine::Transform> scrollTarget;  ///< Optional.

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    glm::vec3 displacement;
    glm::vec3 initialPosition;
};

/// A velocity that input pushes and friction slows. Each update covers this frame's time.
struct VelocityKeeper {
    float maxInput = 1.0f;   ///< The length of input that gives the full push.
    float inputGain = 1.0f;  ///< Speed gained in a game second of full push.
    float maxSpeed = 1.0f;
    float decceleration = 0.5f;  ///< Speed lost in a game second, pushed or not.
    glm::vec3 velocity;

    glm::vec3 UpdateWithoutAcceleration();
    glm::vec3 UpdateWithAcceleration(glm::vec3 travelInput);
};

/// Logs a step from `a` toward `b` twice, as the framework and as the engine take it, for comparison.
class TestScript final : public engine::Component {
public:
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;  ///< The longest step.

protected:
    void OnFirstFrame() override;
};

/// Does nothing.
class ConflctGenerator final : public engine::Component {};
