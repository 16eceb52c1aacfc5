#pragma once

#include "engine/core/object_pool.h"
#include "modules/shooting/bullet_behaviour.h"

/// Fires volleys of pooled bullets and moves them; a subclass decides what they hit. An override of a hook
/// calls this class's first.
class ShootingController : public engine::Component {
public:
    std::shared_ptr<const BulletAsset> _defaultBulletAsset;
    std::shared_ptr<const WeaponAsset> _defaultWeaponAsset;
    bool _rotateGunTowardsTarget = false;
    engine::Ref<engine::Transform> _weaponTransform;
    engine::Ref<engine::Transform> _muzzleFlashTransform;  ///< Where bullets and flashes start.

    // These two are raised for each volley, and again for each of its bullets.
    engine::BindableEvent<ShootingController&> OnPreShootEvent;
    engine::BindableEvent<ShootingController&> OnShootEvent;
    engine::BindableEvent<ShootingController&, BulletBehaviour&, HealthStatController&> OnHitEvent;

    const BulletAsset& CurrentBulletAsset() const { return *bulletAsset; }
    const WeaponAsset& CurrentWeaponAsset() const { return *weaponAsset; }
    engine::Ref<engine::Transform> WeaponTransform() const { return _weaponTransform; }
    engine::Ref<engine::Transform> MuzzleFlashTransform() const { return _muzzleFlashTransform; }

    void Shoot(glm::vec3 direction);
    void Shoot(const engine::Transform& target);
    void Shoot() { Shoot(_muzzleFlashTransform->Forward()); }

    /// Bullets and effects that have been made already keep their looks.
    void ChangeBullet(std::shared_ptr<const BulletAsset> asset) { bulletAsset = std::move(asset); }
    void ChangeWeaponAsset(std::shared_ptr<const WeaponAsset> asset) { weaponAsset = std::move(asset); }
    void ChangeMuzzle(engine::Transform& muzzle) { _muzzleFlashTransform = muzzle; }

    float AdditionalDamage() const { return additionalDamage; }
    void SetAddtionalDamage(float value) { additionalDamage = value; }
    void ResetAdditionalDamage() { additionalDamage = 0.0f; }

    float TemporalDamage() const { return temporalDamage; }
    void IncreaseTemporalDamageBy(float value) { temporalDamage += value; }
    void ResetTemporalDamage() { temporalDamage = 0.0f; }

    /// Seconds added to each bullet's life.
    float TemporalShootingRange() const { return temporalRange; }
    void IncreaseTemporalShootngRange(float value) { temporalRange += value; }
    void ResetTemporalShootingRange() { temporalRange = 0.0f; }

    /// From 0 to 1. It is kept for others to read, and changes no interval.
    float TemporalReducedShootingInterval() const { return reducedInterval; }
    void ReduceTemporalShootingIntervalBy(float value) {
        reducedInterval = engine::Clamp01(reducedInterval + value);
    }
    void ResetTemporalShootingInterval() { reducedInterval = 0.0f; }

protected:
    void OnCreate() override;
    void OnFrame() override;

    /// Also in the frame in which the bullet's life has ended.
    virtual void OnBulletMoved(BulletBehaviour& bullet) = 0;

private:
    using ParticlePool = engine::ObjectPool<engine::Ref<BulletParticle>>;

    void ShootOne();
    engine::Ref<BulletBehaviour> CreateBullet();
    void Launch(BulletBehaviour& bullet);
    engine::Ref<BulletParticle> CreateParticle(const engine::ObjectTemplate& look,
                                               engine::Ref<engine::Transform> parent, ParticlePool& pool);
    void OnBulletHit(BulletBehaviour& bullet, HealthStatController& health);
    void OnBulletReset(BulletBehaviour& bullet) { _poolForBullets.Return(bullet); }

    std::shared_ptr<const BulletAsset> bulletAsset;
    std::shared_ptr<const WeaponAsset> weaponAsset;
    float additionalDamage = 0.0f;
    float temporalDamage = 0.0f;
    float temporalRange = 0.0f;
    float reducedInterval = 0.0f;

    ParticlePool _poolForBulletMuzzleFlashParticle;
    engine::ObjectPool<engine::Ref<BulletBehaviour>> _poolForBullets;
    ParticlePool _poolForBulletHitParticle;
    engine::Refs<BulletBehaviour> _listOfBulletBehaviour;  ///< All that it has ever made.
    int _bulletSpreadIndex = 0;
    glm::vec3 _targetDirection;
};

/// A shooter with a countdown from one volley to the next.
class IntervalShootingController : public ShootingController {
public:
    /// Each time the countdown runs out, whether or not there was a shot.
    engine::BindableEvent<> OnTimePassedForShooting;

    bool ShootingStatus() const { return shooting; }
    /// Switched on, it waits a full interval first.
    virtual void SetShootingStatus(bool on);
    /// Cuts what is left of the wait to this share of the interval.
    void ReduceRateOfFire(float share);

protected:
    void OnFrame() override;

    virtual void OnShotDue() = 0;

private:
    bool shooting = false;
    float _remainingIntervalBetweenShooting = 0.0f;
};

/// Shoots along a direction that it is given. Its bullets hit nothing by themselves.
class GenericShootingController : public IntervalShootingController {
public:
    bool _autoShootWhenTimePassed = true;

    glm::vec3 GetTargetDirection() const { return aim; }
    void SetTarget(glm::vec3 direction) { aim = direction; }
    void ResetTargetDirection() { aim = _muzzleFlashTransform->Forward(); }
    void ShootAtCurrentTarget() { Shoot(aim); }

protected:
    void OnShotDue() override;
    void OnBulletMoved(BulletBehaviour&) override {}

private:
    glm::vec3 aim;
};
