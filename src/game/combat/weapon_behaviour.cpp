/*
 * Aims and fires interval weapons at zombies, and finds bullet hits by distance instead of by
 * colliders. Switching shooting on creates two aid objects and subscribes to the zombie registry,
 * whose shared list then serves both the choice of target and the hits. Each due shot picks a
 * target, fires, and stores a rotation toward which the weapon turns frame by frame. The container
 * gives each weapon its direction before switching it on, because the aids are placed under that
 * direction's parent.
 */
#include "game/combat/weapon_behaviour.h"

#include "engine/core/time.h"
#include "game/combat/zombie_behaviour.h"
#include "modules/stats/health_stat_controller.h"

void WeaponBehaviour::SetShootingStatus(bool on) {
    IntervalShootingController::SetShootingStatus(on);
    // Whatever an earlier switch set up is undone first, so that switching on twice leaves one
    // subscription and one pair of aids.
    if (_zombieAIControllerReference) {
        _zombieAIControllerReference->OnUpdateSpawnedZombies.Remove(
            this, &WeaponBehaviour::OnPassSpawnedZombieList);
    }
    for (const auto& aid : {_fakeForwardTransform, _fakeWeaponTransform}) {
        if (aid) engine::Destroy(aid->Owner());
    }
    if (!on) return;

    _fakeForwardTransform = CreateAid("FakeForward_");
    _fakeWeaponTransform = CreateAid("FakeWeapon_");
    _zombieAIControllerReference = ZombieAIController::Current();
    _zombieAIControllerReference->OnUpdateSpawnedZombies.Add(this, &WeaponBehaviour::OnPassSpawnedZombieList);
}

engine::Ref<engine::Transform> WeaponBehaviour::GetTarget() {
    engine::Ref<engine::Transform> target;
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& zombie : *_listOfZombies) {
        if (!zombie || !zombie->Owner().IsActive()) continue;
        const glm::vec3 position = zombie->GetTransform().Position();
        const float distance = glm::distance(position, _weaponTransform->Position());
        // The distance is tested first, so the cone test, which has to move an aid, runs only for
        // a zombie nearer than the best so far. At equal distances the earlier in the list wins.
        if (distance >= nearest || !IsInCone(position)) continue;
        nearest = distance;
        target = zombie->GetTransform();
    }
    return target;
}

void WeaponBehaviour::OnCreate() {
    IntervalShootingController::OnCreate();
    SetShootingStatus(_shootingStatusOnAwake);
}

void WeaponBehaviour::OnFrame() {
    IntervalShootingController::OnFrame();
    if (!ShootingStatus() || !_currentTarget) return;
    // The step is capped by the frame time: at 90 degrees a second, a frame of 0.02 seconds turns
    // it by at most 1.8 degrees.
    _weaponTransform->SetRotation(engine::RotateTowards(_weaponTransform->Rotation(), _rotationTarget,
                                                        _rotationSpeed * engine::time::Delta()));
}

void WeaponBehaviour::OnShotDue() {
    _currentTarget = GetTarget();
    if (!_currentTarget) return;
    const glm::vec3 direction =
        engine::Normalized(_currentTarget->Position() + engine::kUp - _muzzleFlashTransform->Position());
    Shoot(direction);
    // The bullet has already left along the exact direction, while the weapon follows in OnFrame.
    // The pitch is dropped, so the weapon stays level even when the shot goes up or down.
    _fakeWeaponTransform->SetRotation(engine::LookRotation(direction));
    const glm::vec3 angles = _fakeWeaponTransform->Euler();
    _rotationTarget = engine::FromEuler(0.0f, angles.y, angles.z);
}

void WeaponBehaviour::OnBulletMoved(BulletBehaviour& bullet) {
    // A copy, because a kill takes the zombie off the list.
    for (const auto& zombie : engine::Refs<ZombieBehaviour>(*_listOfZombies)) {
        if (!zombie || !zombie->Owner().IsActive()) continue;
        const float gap =
            glm::distance(zombie->GetTransform().Position(), bullet.BulletTransform().Position());
        // A gap equal to the radius still hits, and the loop goes on after a hit, so one bullet
        // can hurt several zombies in the same move.
        if (gap > _bulletCollisionSphere) continue;
        HealthStatController& health = *zombie->HealthStateControllerReference();
        health.ChangeStat(-bullet.BulletDamage());
        bullet.Hit(health);
    }
}

engine::Transform& WeaponBehaviour::CreateAid(const std::string& prefix) const {
    engine::Transform& aid = engine::CreateObject(prefix + Owner().name).GetTransform();
    aid.SetParent(_directionTransformReference->Parent());
    return aid;
}

bool WeaponBehaviour::IsInCone(glm::vec3 point) {
    const glm::vec3 tip = _directionTransformReference->Position();
    const auto cosineTo = [&](glm::vec3 direction) {
        _fakeForwardTransform->SetPose(tip, engine::LookRotation(direction));
        return glm::dot(_directionTransformReference->Forward(), _fakeForwardTransform->Forward());
    };
    const float dotX = cosineTo(point - tip);
    const float dotY = cosineTo(engine::Flattened(point - tip));
    // With the defaults, dotX must reach 1 - 0.4 = 0.6, about 53 degrees off the axis, and dotY 1
    // - 0.75 = 0.25, about 75 degrees.
    return dotX >= 1.0f - _maxVerticalRotation && dotY >= 1.0f - _maxHorizontalRotation;
}

void WeaponContainer::OnLevelStarted() {
    const std::array sides{_forwardTransform, _backwardTransform, _rightTransform, _leftTransform};
    for (const auto& weapon : Owner().GetAllInChildren<WeaponBehaviour>()) {
        const auto agreement = [facing = weapon->WeaponTransform()->Forward()](const auto& side) {
            return glm::dot(side->Forward(), facing);
        };
        // The largest dot product wins: a weapon turned 30 degrees from forward toward the right
        // scores 0.87 with forward and 0.5 with right, so it takes forward.
        weapon->SetDirectionTransform(**std::ranges::max_element(sides, {}, agreement));
        weapon->SetShootingStatus(true);
    }
}

void WeaponContainer::CeaseFire() {
    for (const auto& weapon : Owner().GetAllInChildren<WeaponBehaviour>()) weapon->SetShootingStatus(false);
}
