/*
 * Fires volleys from pools of bullets and effects and moves the bullets frame by frame. Shoot
 * schedules one ShootOne for each bullet, which takes a bullet from the pool, and taking it
 * launches it. OnFrame then ages and moves those in flight until a hit or a spent life returns
 * them. The interval classes add a countdown to the next volley. OnCreate must run before the
 * first shot, because it sets the assets and builds the pools.
 */
#include "modules/shooting/shooting_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace {

constexpr int kPoolSize = 100;
/// Game seconds left free between one volley and the next.
constexpr float kVolleyGap = 0.01f;

void Activate(const engine::Ref<BulletParticle>& particle) {
    particle->Owner().SetActive(true);
}

}  // namespace

void ShootingController::Shoot(const engine::Transform& target) {
    Shoot(engine::Normalized(target.Position() - _muzzleFlashTransform->Position()));
}

void ShootingController::Shoot(glm::vec3 direction) {
    _targetDirection = direction;
    OnPreShootEvent.Raise(*this);
    if (_rotateGunTowardsTarget) _weaponTransform->SetRotation(engine::LookRotation(direction));

    _bulletSpreadIndex = 0;
    const auto count = static_cast<float>(weaponAsset->BulletCount());
    // The volley has to end before the next begins. With 4 bullets at 0.1 and a shooting interval
    // of 0.3, the span is 0.29 instead of 0.4, and they are due at 0, 0.0725, 0.145 and 0.2175.
    const float span = engine::Clamp(weaponAsset->MultiBulletInterval() * count, 0.0f,
                                     weaponAsset->ShootingInterval() - kVolleyGap);
    for (int i = 0; i < weaponAsset->BulletCount(); ++i) {
        engine::tween::CallAfter(
            *this, static_cast<float>(i) * span / count, [this] { ShootOne(); },
            engine::TweenClock::PhysicsStep);
    }
    OnShootEvent.Raise(*this);
}

void ShootingController::OnCreate() {
    bulletAsset = _defaultBulletAsset;
    weaponAsset = _defaultWeaponAsset;

    _poolForBullets = decltype(_poolForBullets)({
        .create = [this] { return CreateBullet(); },
        .onTake = [this](const auto& bullet) { Launch(*bullet); },
        .onReturn = [](const auto& bullet) { bullet->Owner().SetActive(false); },
        .capacity = kPoolSize,
        .maxSize = kPoolSize,
    });
    const auto particlePool = [](std::function<engine::Ref<BulletParticle>()> create) {
        // No onReturn is given, as a particle comes back by having been deactivated.
        return ParticlePool(
            {.create = create, .onTake = &Activate, .capacity = kPoolSize, .maxSize = kPoolSize});
    };
    _poolForBulletMuzzleFlashParticle = particlePool([this] {
        return CreateParticle(bulletAsset->BulletParticleTemplateForMuzzleFlash(), _muzzleFlashTransform,
                              _poolForBulletMuzzleFlashParticle);
    });
    _poolForBulletHitParticle = particlePool([this] {
        return CreateParticle(bulletAsset->BulletParticleTemplateOnHit(), {}, _poolForBulletHitParticle);
    });
}

void ShootingController::OnFrame() {
    for (const auto& bullet : _listOfBulletBehaviour) {
        // The list also holds bullets that lie in the pool, and those are not in flight.
        if (!bullet || !bullet->IsInitialized()) continue;
        bullet->ReduceBulletLifeTime(engine::time::Delta());
        bullet->Translation();
        OnBulletMoved(*bullet);
    }
}

void ShootingController::ShootOne() {
    OnPreShootEvent.Raise(*this);
    if (bulletAsset->BulletParticleTemplateForMuzzleFlash()) _poolForBulletMuzzleFlashParticle.Take();
    _poolForBullets.Take();
    // Counted after the take, because Launch reads it: 0 marks the volley's first bullet, which
    // flies without spread.
    ++_bulletSpreadIndex;
    OnShootEvent.Raise(*this);
}

engine::Ref<BulletBehaviour> ShootingController::CreateBullet() {
    const engine::SceneObject& bullet = bulletAsset->BulletTemplate().Instantiate(
        _muzzleFlashTransform->Position(), engine::LookRotation(_targetDirection));
    return _listOfBulletBehaviour.emplace_back(bullet.Get<BulletBehaviour>());
}

void ShootingController::Launch(BulletBehaviour& bullet) {
    glm::vec3 direction = _targetDirection;
    if (_bulletSpreadIndex > 0) {
        const float spread = weaponAsset->MultiBulletMaxSpreadAngle();
        direction = engine::AngleAxis(engine::random::Range(-spread, spread), engine::kUp) * direction;
    }
    // The pose comes before Initialize, which takes the current position as the start of the
    // flight.
    bullet.BulletTransform().SetPose(_muzzleFlashTransform->Position(),
                                     engine::LookRotation(_targetDirection));
    bullet.Owner().SetActive(true);
    bullet.Initialize(direction, *bulletAsset, {this, &ShootingController::OnBulletHit},
                      {this, &ShootingController::OnBulletReset}, additionalDamage + temporalDamage,
                      temporalRange);
}

engine::Ref<BulletParticle> ShootingController::CreateParticle(const engine::ObjectTemplate& look,
                                                               engine::Ref<engine::Transform> parent,
                                                               ParticlePool& pool) {
    const auto particle = look.Instantiate(parent).Get<BulletParticle>();
    // Deactivating the particle is what returns it, so the pool passed in must be the one that it
    // is taken from.
    particle->Initialize({}, {this, [&pool](BulletParticle& finished) { pool.Return(finished); }});
    return particle;
}

// Runs before the bullet resets, so its position is still that of the hit. No health is taken
// here; it is only passed on.
void ShootingController::OnBulletHit(BulletBehaviour& bullet, HealthStatController& health) {
    if (bulletAsset->BulletParticleTemplateOnHit()) {
        _poolForBulletHitParticle.Take()->GetTransform().SetPosition(bullet.BulletTransform().Position());
    }
    OnHitEvent.Raise(*this, bullet, health);
}

void IntervalShootingController::SetShootingStatus(bool on) {
    shooting = on;
    if (on) _remainingIntervalBetweenShooting = CurrentWeaponAsset().ShootingInterval();
}

void IntervalShootingController::ReduceRateOfFire(float share) {
    const float interval = CurrentWeaponAsset().ShootingInterval();
    // With an interval of 2, a wait of 1.5 and a share of 0.25, this takes off 1 and leaves 0.5. A
    // wait already below 0.5 stays as it is.
    _remainingIntervalBetweenShooting -=
        engine::Clamp(_remainingIntervalBetweenShooting - engine::Clamp01(share) * interval, 0.0f, interval);
}

void IntervalShootingController::OnFrame() {
    ShootingController::OnFrame();
    if (!shooting) return;
    if (_remainingIntervalBetweenShooting <= 0.0f) {
        OnShotDue();
        // The overshoot is dropped: at an interval of 0.1 and frames of 0.04, shots come every
        // third frame, 0.12 apart.
        _remainingIntervalBetweenShooting = CurrentWeaponAsset().ShootingInterval();
        OnTimePassedForShooting.Raise();
    }
    _remainingIntervalBetweenShooting -= engine::time::Delta();
}

void GenericShootingController::OnShotDue() {
    // When this is off the countdown still runs and reports, so a listener can fire the shot
    // itself.
    if (_autoShootWhenTimePassed) ShootAtCurrentTarget();
}
