#pragma once

#include <memory>
#include <string>

#include "engine/scene/object_template.h"
#include "modules/stats/stat_assets.h"

namespace engine {
class Sprite;
}

class BulletAsset {
public:
    float _lifeTime = 1.0f;  ///< Game seconds.
    float _velocity = 1.0f;  ///< A bullet's reach is this divided by its life time.
    std::shared_ptr<const AttackStat> _attackStat;
    engine::ObjectTemplate _bulletTemplate;  ///< With a `BulletBehaviour` at its root.
    // Each with a `BulletParticle` at its root, or none.
    engine::ObjectTemplate _bulletParticleTemplateForMuzzleFlash;
    engine::ObjectTemplate _bulletParticleTemplateOnHit;

    float Damage() const { return _attackStat->StatValue(); }
    float LifeTime() const { return _lifeTime; }
    float Velocity() const { return _velocity; }
    const std::shared_ptr<const AttackStat>& AttackStatAttribute() const { return _attackStat; }
    const engine::ObjectTemplate& BulletTemplate() const { return _bulletTemplate; }
    const engine::ObjectTemplate& BulletParticleTemplateForMuzzleFlash() const {
        return _bulletParticleTemplateForMuzzleFlash;
    }
    const engine::ObjectTemplate& BulletParticleTemplateOnHit() const { return _bulletParticleTemplateOnHit; }
};

class WeaponAsset {
public:
    float _shootInterval = 0.0167f;           ///< Game seconds between volleys.
    int _bulletCount = 1;                     ///< In a volley.
    float _multiBulletMaxSpreadAngle = 3.0f;  ///< Degrees to either side, for all bullets but the first.
    float _multiBulletInterval = 0.1f;        ///< Shortened if the volley would last into the next.

    // For shops and the like: shooting reads none of these.
    std::string _weaponName;
    std::shared_ptr<engine::Sprite> _weaponIcon;
    float _weaponCostForPurchase = 0.0f;
    float _damageMultiplier = 1.0f;
    std::shared_ptr<const BulletAsset> _bulletAsset;

    float ShootingInterval() const { return _shootInterval; }
    int BulletCount() const { return _bulletCount; }
    float MultiBulletMaxSpreadAngle() const { return _multiBulletMaxSpreadAngle; }
    float MultiBulletInterval() const { return _multiBulletInterval; }
    const std::string& WeaponName() const { return _weaponName; }
    const std::shared_ptr<engine::Sprite>& WeaponIcon() const { return _weaponIcon; }
    float WeaponCostForPurchase() const { return _weaponCostForPurchase; }
    float DamageMultiplier() const { return _damageMultiplier; }
    const std::shared_ptr<const BulletAsset>& BulletAssetReference() const { return _bulletAsset; }
};

class GenericBulletAsset : public BulletAsset {};
class GenericWeaponAsset : public WeaponAsset {};
