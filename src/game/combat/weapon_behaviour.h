#pragma once

#include "game/combat/zombie_ai_controller.h"
#include "modules/shooting/shooting_controller.h"

/// Shoots at the nearest zombie within a cone. Each bullet hurts all zombies that it first comes near.
class WeaponBehaviour : public IntervalShootingController {
public:
    bool _shootingStatusOnAwake = true;
    float _bulletCollisionSphere = 1.0f;  ///< From a bullet to a zombie's feet.
    // The cone, each as 1 less the cosine of its angle: to the zombie, and to the zombie on the level.
    float _maxVerticalRotation = 0.4f;
    float _maxHorizontalRotation = 0.75f;
    float _rotationSpeed = 0.0f;  ///< Degrees a second.
    /// The tip and the axis of the cone. It must be set before shooting is switched on.
    engine::Ref<engine::Transform> _directionTransformReference;

    static float Remap(float value, glm::vec2 from, glm::vec2 to) {
        return ZombieAIController::Remap(value, from, to);
    }

    /// It learns of the zombies at the next spawn or kill.
    void SetShootingStatus(bool on) override;
    void SetDirectionTransform(engine::Transform& direction) { _directionTransformReference = direction; }
    /// Only while shooting is on.
    engine::Ref<engine::Transform> GetTarget();
    void OnPassSpawnedZombieList(const SharedZombieList& list) { _listOfZombies = list; }

protected:
    /// After the zombie registry, which it looks for at its creation.
    int ExecutionOrder() const override { return 1; }
    void OnCreate() override;
    void OnFrame() override;
    void OnShotDue() override;
    void OnBulletMoved(BulletBehaviour& bullet) override;

private:
    engine::Transform& CreateAid(const std::string& prefix) const;
    bool IsInCone(glm::vec3 point);

    engine::Ref<ZombieAIController> _zombieAIControllerReference;
    SharedZombieList _listOfZombies = std::make_shared<engine::Refs<ZombieBehaviour>>();
    engine::Ref<engine::Transform> _currentTarget;
    engine::Ref<engine::Transform> _fakeForwardTransform;
    engine::Ref<engine::Transform> _fakeWeaponTransform;
    glm::quat _rotationTarget;
};

/// Lets the active weapons below it shoot while the level is played, each toward the side that it faces.
class WeaponContainer : public GameBehaviour {
public:
    engine::Ref<engine::Transform> _forwardTransform;
    engine::Ref<engine::Transform> _backwardTransform;
    engine::Ref<engine::Transform> _rightTransform;
    engine::Ref<engine::Transform> _leftTransform;

protected:
    void OnLevelStarted() override;
    void OnLevelComplete() override { CeaseFire(); }
    void OnLevelFailed() override { CeaseFire(); }

private:
    void CeaseFire();
};
