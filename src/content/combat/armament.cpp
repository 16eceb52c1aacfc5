/*
 * Makes a vehicle's weapon part able to fight. A projectile weapon gets an automator filled from a
 * table of turrets, looked up by the weapon's name; other weapons get the tag for melee damage.
 * The table also holds the templates of bullets and muzzle flashes, each a name with a function
 * that furnishes the root object. Either kind of weapon can have a spinning piece.
 */
#include "content/combat/armament.h"

#include <map>

#include "content/combat/combat_effects.h"
#include "content/models/item_models.h"
#include "content/models/palette.h"
#include "content/models/part_models.h"
#include "engine/core/static.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/combat/bullet_automator.h"
#include "game/combat/weapon_automator.h"
#include "game/combat/zombie_behaviour.h"

namespace content {
namespace {

constexpr float kChestHeight = 1.2f;
constexpr float kSecondsPerSpin = 0.3f;

// In the table, the entries of `firePattern` all lie below `loopTime`: "0,0.1,0.2,0.3" goes with
// 0.8. The pointer refers to a string literal, so it stays valid.
struct Turret {
    float range;
    const char* firePattern;
    float loopTime;
    engine::ObjectTemplate bullet;
    engine::ObjectTemplate muzzleFlash;
};

// `impact` is taken by value, so that moving it leaves the template held by the caller intact for
// the next bullet.
void MakeBullet(engine::SceneObject& root, float speed, engine::ObjectTemplate impact) {
    auto& bullet = root.Add<BulletAutomator>();
    bullet.speed = speed;
    bullet.aimHeight = kChestHeight;
    bullet.impactEffect = std::move(impact);
}

engine::ObjectTemplate BulletTemplate(float speed, float scale) {
    // Everything is captured by value because the function outlives this call. The impact template
    // is made once here, not anew for each bullet.
    return {"Bullet", [=, impact = SparksTemplate()](engine::SceneObject& root) {
                MakeBullet(root, speed, impact);
                AddTracer(root, scale);
            }};
}

// At 90 particles a second, each living about a quarter of a second, some 22 are alive at a time.
// They turn from flame to cream in the first 30% of their life, then fade to nothing, so that none
// vanishes abruptly.
void AddSmokeTrail(engine::SceneObject& nozzle) {
    auto& smoke = nozzle.Add<engine::ParticleSystem>();
    smoke.looping = true;
    smoke.rate = 90.0f;
    smoke.lifetime = {0.2f, 0.3f};
    smoke.speed = {0.5f, 1.5f};
    smoke.size = {0.6f, 0.9f};
    smoke.colorOverLife = engine::Gradient(
        {{0.0f, palette::kFlame}, {0.3f, palette::kCream}, {1.0f, palette::kCream.WithAlpha(0.0f)}});
}

engine::ObjectTemplate RocketTemplate() {
    return {"Rocket", [impact = ExplosionTemplate()](engine::SceneObject& root) {
                // Here the root itself is scaled, whereas `AddTracer` scales only the child that
                // it adds.
                root.GetTransform().SetLocalScale(1.5f);
                MakeBullet(root, 70.0f, impact);
                engine::AddMesh(root, RocketMesh());
                AddSmokeTrail(root.AddChild("Nozzle", engine::kForward * -0.5f));
            }};
}

/// By the name of the projectile weapon; kept, so that all turrets of a kind share their pools. The ranges
/// are long because an idle turret looks only about once a second, in which the vehicle and a zombie close in
/// by 30 units.
const engine::Static<std::map<std::string_view, Turret>> turrets([] {
    // The keys are views of string literals, which last as long as the program. A new projectile
    // weapon needs an entry under its exact name.
    return std::map<std::string_view, Turret>{
        {"Gun", {50.0f, "0", 0.7f, BulletTemplate(100.0f, 2.2f), MuzzleFlashTemplate(1.1f, Sound::GunShot)}},
        {"MachineGun",
         {45.0f, "0,0.1,0.2,0.3", 0.8f, BulletTemplate(120.0f, 1.6f),
          MuzzleFlashTemplate(0.85f, Sound::MachineGun)}},
        {"RocketLauncher",
         {68.0f, "0,0.15,0.3,0.45", 0.9f, RocketTemplate(), MuzzleFlashTemplate(1.5f, Sound::Rocket)}},
    };
});

void MakeTurret(engine::SceneObject& root, const Turret& turret, glm::vec3 muzzle) {
    auto& automator = root.Add<WeaponAutomator>();
    automator.range = turret.range;
    automator.firePattern = turret.firePattern;
    automator.loopTime = turret.loopTime;
    automator.bullet = turret.bullet;
    automator.muzzleFlash = turret.muzzleFlash;
    // The firing point is a child of the weapon, placed at the model's muzzle, so it follows the
    // weapon as it moves.
    automator.firingPoint = root.AddChild("Firing point", muzzle).GetTransform();
}

}  // namespace

void ArmWeapon(engine::SceneObject& root, const PartDefinition& weapon,
               engine::Ref<engine::Transform> spinner) {
    const WeaponModel& model = WeaponModelOf(weapon.name);
    if (weapon.weaponType == WeaponType::Projectile) {
        // `at` throws for a projectile weapon that has no entry in the table.
        MakeTurret(root, turrets->at(weapon.name), model.muzzle);
    } else {
        // Overwrites whatever tag the root had.
        root.tag = ZombieDamageDetector::kMeleeTag;
    }
    // A null spinner means that nothing turns. At 0.3 seconds a spin, the piece makes a little
    // over three turns a second.
    if (spinner) Spin(spinner->Owner(), model.spinnerAxis, kSecondsPerSpin);
}

// The mesh sits on a child, so `scale` changes the look of the tracer and leaves the object's own
// transform alone.
void AddTracer(engine::SceneObject& object, float scale) {
    engine::SceneObject& tracer = object.AddChild("Tracer");
    tracer.GetTransform().SetLocalScale(scale);
    engine::AddMesh(tracer, BulletMesh(), engine::Material::Make(engine::Shader::Unlit)).castsShadows = false;
}

}  // namespace content
