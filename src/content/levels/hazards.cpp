/*
 * Builds the obstacles that cost a vehicle health. Each function takes its measures through
 * PieceSite::Size, places objects through PieceSite::Add and gives them meshes, colliders and a
 * DamagePhysics whose base damage is multiplied by the level's harm. Solid obstacles get that
 * damage from HurtOnImpact, the moving ones by way of SetInMotion, while the damage zone is a
 * trigger with a profile of its own.
 */
#include "content/levels/hazards.h"

#include "content/layers.h"
#include "content/models/furniture_models.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/step_smoother.h"
#include "engine/render/mesh_renderer.h"
#include "game/race/damage_physics.h"
#include "game/race/moving_hazard.h"

namespace content {
namespace {

// Health lost by an impact at 30 units a second.
constexpr float kBarrelDamage = 60.0f;
constexpr float kBlockDamage = 100.0f;
constexpr float kBarricadeDamage = 140.0f;
constexpr float kMachineDamage = 150.0f;

void HurtOnImpact(engine::SceneObject& object, const PieceSite& site, float damage) {
    auto profile = std::make_shared<DamagePhysicsProfile>();
    profile->name = object.name;
    // At a harm of 1.5, barrels cost 90 instead of 60.
    profile->baseDamage = damage * site.track.Harm();
    profile->damageCurve = engine::Curve::Linear();
    profile->damageCooldown = 0.6f;
    object.Add<DamagePhysics>().profile = std::move(profile);
}

// Makes the object kinematic, so that collisions do not push it, and returns its motion for the
// caller to fill in: a spin for the sweeper, a swing and a period for the crusher. The damage is
// already set here.
MovingHazard& SetInMotion(engine::SceneObject& object, const PieceSite& site) {
    object.Add<engine::RigidBody>().SetKinematic(true);
    object.Add<engine::StepSmoother>();
    HurtOnImpact(object, site, kMachineDamage);
    return object.Add<MovingHazard>();
}

}  // namespace

void AddBarrels(const PieceSite& site) {
    constexpr float kRadius = 0.52f;
    constexpr float kGap = 1.15f;
    engine::SceneObject& cluster = site.Add("Barrels", layers::kHazards);
    HurtOnImpact(cluster, site, kBarrelDamage);
    // A wedge that points at the vehicle, and so turns it aside.
    for (int row = 0, placed = 0; placed < site.thing.count; ++row) {
        // Rows hold 1, 2, 3 and so on until the count runs out: 5 barrels stand as 1, 2 and 2, the
        // last row filled from the left.
        for (int column = 0; column <= row && placed < site.thing.count; ++column, ++placed) {
            // Centres the row. As 0.87 is about half the root of 3, neighbours are 1 apart before
            // scaling; 1.15 then leaves 0.11 between barrels 1.04 thick.
            const glm::vec3 place(float(column) - float(row) / 2, 0.0f, float(row) * 0.87f);
            engine::SceneObject& barrel = cluster.AddChild("Barrel", place * kGap);
            engine::AddMesh(barrel, BarrelMesh());
            auto& collider = barrel.Add<engine::CapsuleCollider>();
            collider.SetCapsule({.radius = kRadius, .height = 3.2f});
            collider.friction = 0.0f;
        }
    }
}

void AddConcreteBlock(const PieceSite& site) {
    const glm::vec3 size = site.Size({5.0f, 1.8f, 2.0f});
    engine::SceneObject& block = site.Add("Concrete block", layers::kHazards);
    engine::AddMesh(block, ConcreteBlockMesh(size));
    AddStandingBox(block, size);
    HurtOnImpact(block, site, kBlockDamage);
}

void AddBarricade(const PieceSite& site) {
    // The width alone is used; a planned height or length changes nothing here.
    const float width = site.Size(glm::vec3(6.0f)).x;
    engine::SceneObject& barricade = site.Add("Barricade", layers::kHazards);
    engine::AddMesh(barricade, SpikeBarricadeMesh(width));
    AddStandingBox(barricade, {width, 1.2f, 1.2f});
    HurtOnImpact(barricade, site, kBarricadeDamage);
}

void AddSweeper(const PieceSite& site) {
    const float width = site.Size(glm::vec3(10.0f)).x;
    engine::SceneObject& post = site.Add("Sweeper post", layers::kHazards);
    engine::AddMesh(post, SweeperPostMesh());
    AddStandingBox(post, {1.4f, 1.9f, 1.4f});
    HurtOnImpact(post, site, kBlockDamage);

    engine::SceneObject& arm = site.Add("Sweeper", layers::kHazards);
    engine::AddMesh(arm, SweeperArmMesh(width / 2));
    // Upright faces that reach the road, so that the arm shoves a vehicle instead of pressing it down.
    AddStandingBox(arm, {width, kSweeperArmHeight + kSweeperArmRadius, 2 * kSweeperArmRadius});
    // An offset of 0 goes with the left side, so a sweeper on the centre line gets -75.
    SetInMotion(arm, site).spin = site.thing.offset > 0.0f ? 75.0f : -75.0f;
}

void AddCrusher(const PieceSite& site) {
    constexpr glm::vec3 kSize(4.0f, 2.4f, 2.4f);
    const float reach = site.Size(glm::vec3(14.0f)).x;
    engine::AddMesh(site.Add("Crusher rail", layers::kDefault), CrusherRailMesh(reach, kSize.z))
        .castsShadows = false;

    engine::SceneObject& crusher = site.Add("Crusher", layers::kHazards);
    engine::AddMesh(crusher, CrusherMesh(kSize));
    AddStandingBox(crusher, kSize);
    MovingHazard& motion = SetInMotion(crusher, site);
    // Half the room left beside the crusher: (14 - 4) / 2 = 5 at the usual reach. A reach below 4
    // would come out negative and becomes 0.
    motion.swing = std::max(reach - kSize.x, 0.0f) / 2;
    motion.period = 5.0f;
}

void AddDamageZone(const PieceSite& site) {
    const glm::vec3 size = site.Size({8.0f, 0.6f, 16.0f});
    engine::SceneObject& zone = site.Add("Damage zone", layers::kTriggers);
    zone.tag = "DamageZone";
    // Draping needs the zone already in its place. The patch follows the road, but the trigger
    // stays one straight box.
    engine::AddMesh(zone, site.Draped(DamagePatchMesh(size.x, size.z), zone.GetTransform())).castsShadows =
        false;
    AddStandingBox(zone, size).SetTrigger(true);

    auto profile = std::make_shared<DamagePhysicsProfile>();
    profile->name = zone.name;
    profile->baseDamage = kDamageZoneBite * site.track.Harm();
    profile->damageCurve = engine::Curve::Linear(0.6f, 1.0f);
    profile->damageCooldown = kSecondsBetweenDamageZoneBites;
    profile->isCentralDamage = true;
    zone.Add<DamagePhysics>().profile = std::move(profile);
}

}  // namespace content
