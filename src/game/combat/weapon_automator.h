#pragma once

#include <string>

#include "engine/scene/object_template.h"
#include "game/combat/zombie_ai_controller.h"

class Weapon;

/// Makes the `Weapon` on its object a turret, which in the race turns to the nearest zombie and fires bursts.
class WeaponAutomator : public engine::Component {
public:
    static constexpr float ENEMY_TOO_CLOSE_CUTOFF = 2.0f;
    static constexpr float ENEMY_BEHIND_RANGE_CUTOFF = 15.0f;  ///< Along the vehicle's forward axis.
    static constexpr float ANGLE_THRESHOLD = 5.0f;             ///< Degrees off that count as facing.
    static constexpr float SEEK_INTERVAL_BASE = 1.0f;          ///< Game seconds after a search in vain.
    static constexpr float SEEK_INTERVAL_DEVIATION = 0.5f;
    static constexpr float ROTATION_SPEED_DEGREES_PER_SECOND = 720.0f;
    /// Game seconds after which a flash or an impact goes back to its pool.
    static constexpr float kEffectSeconds = 0.5f;

    bool enableLog = false;
    float range = 100.0f;
    std::string firePattern;  ///< Seconds into a burst at which it fires, rising: "0,0.2,0.4".
    float loopTime = 1.0f;    ///< The length of a burst.
    engine::Ref<engine::Transform> firingPoint;
    engine::ObjectTemplate bullet;  ///< With a `BulletAutomator` at its root.
    engine::ObjectTemplate muzzleFlash;

    /// Raised every frame, for the bullets in flight.
    engine::Event<> onBulletUpdate;

    engine::Ref<ZombieBehaviour> Target() const { return target; }
    bool HasTarget() const { return bool(target); }
    /// Level, and in the parent's space.
    glm::vec3 TargetLocalLookDirection() const;
    glm::quat TargetLocalRotation() const { return engine::LookRotation(TargetLocalLookDirection()); }
    bool IsFacingTarget() const;
    glm::vec3 Upward() const { return GetTransform().Parent()->Up(); }

    /// Takes the nearest zombie in reach that none of its bullets is flying at, or none.
    void FindTarget();
    /// One shot at the target.
    void Fire();
    void OnPassSpawnedZombieList(const SharedZombieList& list) { _listOfZombies = list; }

protected:
    void OnFirstFrame() override;
    void OnEnable() override { StartRoutine(EnemySeekingRoutine()); }
    void OnDisable() override { StopAllRoutines(); }
    void OnFrame() override { onBulletUpdate.Raise(); }

private:
    engine::Routine EnemySeekingRoutine();
    engine::Routine LookAround();
    engine::Routine Engage();
    engine::Routine FireRoutine();
    void TurnToward(glm::quat localRotation);

    std::vector<float> firePatternF;
    engine::Ref<ZombieBehaviour> target;
    engine::Ref<Weapon> weapon;
    SharedZombieList _listOfZombies = std::make_shared<engine::Refs<ZombieBehaviour>>();
    engine::Refs<ZombieBehaviour> shotAtTargets;
};
