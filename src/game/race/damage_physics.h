#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/scheduling/timers.h"

class HealthBlock;
class HealthBlockMaster;

/// How much one kind of hazard hurts.
struct DamagePhysicsProfile {
    std::string name;
    float baseDamage = 10.0f;
    float maxSpeedRef = 30.0f;     ///< The speed at which `damageCurve` is read at 1.
    engine::Curve damageCurve;     ///< The factor on `baseDamage`.
    float damageCooldown = 1.0f;   ///< Game seconds after a hit in which the hazard is harmless.
    bool isCentralDamage = false;  ///< Whether a trigger hurts the whole vehicle instead of one part.
    bool isLogEnabled = false;

    float Damage(float speedMag) const { return baseDamage * damageCurve.At(speedMag / maxSpeedRef); }
};

/// Makes its object, and the colliders below it, hurt the vehicle by the speed of the impact. Each function
/// returns the damage dealt, which is 0 during the cooldown and without a profile.
class DamagePhysics : public engine::Component {
public:
    std::shared_ptr<const DamagePhysicsProfile> profile;

    /// A wheel passes the hit to the part that it hangs on. Weapons and fallen parts take none.
    float ReportCollision(float speedMag, engine::Ref<engine::Collider> carCollider);
    /// For the vehicle standing in this hazard's trigger: hurts the nearest part, or else the whole pool.
    float ReportTrigger(float speedMag);

    /// What the part cannot take is spread over the vehicle. The loss shows at `lossPoint`.
    float Damage(float speedMag, HealthBlock& hpBlock, engine::Ref<engine::Transform> lossPoint);
    float CentralDamage(float speedMag, HealthBlockMaster& hpMaster);

private:
    /// Whether the hazard can hurt now. If so, its cooldown starts.
    bool TryStrike();

    std::optional<QTimer> qtimer;
};

/// Makes every collider on the layer "Wall" a hazard.
class PhysicsDistributor : public engine::Component {
public:
    std::shared_ptr<const DamagePhysicsProfile> wallDamageProfile;

protected:
    void OnFirstFrame() override;
};
