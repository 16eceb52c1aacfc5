/*
 * Assembles a zombie from parts that do separate jobs. The root holds the waking sphere, health,
 * behaviour and navigation; a scaled figure below it holds the jointed limbs, which the clips
 * animate and the ragdoll lists; a hitbox on the hips takes the vehicle's blows and holds the coin
 * spawner. `FurnishZombie` runs the steps in an order that matters, since later ones read
 * references that earlier ones store in the `ZombieWalker`. `LimitWhatZombiesTouch` sets the layer
 * rules that these colliders rely on.
 */
#include "content/combat/zombie_template.h"

#include "content/combat/combat_effects.h"
#include "content/combat/zombie_clips.h"
#include "content/layers.h"
#include "content/models/item_models.h"
#include "content/models/palette.h"
#include "content/models/zombie_models.h"
#include "content/race/vehicle_sounds.h"
#include "engine/animation/animator.h"
#include "engine/core/static.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/coin_collectable.h"
#include "game/combat/zombie_behaviour.h"
#include "game/race/damage_physics.h"
#include "modules/ai/nav_mesh_movement.h"
#include "modules/ai/ragdoll_component.h"
#include "modules/stats/health_stat_controller.h"

namespace content {
namespace {

using engine::SceneObject;
using Game::Scripts::CoinCollectableAsset;

// Decides three things at once: what wakes a zombie, what can smash it, and what its layer may
// touch. Widening it changes them all.
constexpr engine::LayerMask kVehicle = engine::LayerMask::Of({layers::kParts});

// Applied to the figure, so the limbs and the hitbox below them inherit it, while the root with
// its waking sphere and agent does not.
constexpr float kScale = 1.25f;
/// Beyond the reach of the farthest turret, which only sees zombies that are awake.
constexpr float kWakingDistance = 70.0f;
/// The hips take the whole death blow, so they are heavy enough to drag the rest along.
constexpr float kHipMass = 24.0f;
// The six limbs besides the hips weigh 15 together, against 24 for the hips alone.
constexpr float kLimbMass = 2.5f;

// Holds both the torso on the hips and the head on the torso.
constexpr engine::JointMotion kSpine{.aboutX = {-35, 45}, .aboutY = {-30, 30}, .aboutZ = {-25, 25}};
constexpr engine::JointMotion kShoulder{
    .aboutX = engine::JointAxis::Free(), .aboutY = {-45, 45}, .aboutZ = {-80, 80}};
constexpr engine::JointMotion kThigh{.aboutX = {-80, 55}, .aboutY = {-20, 20}, .aboutZ = {-40, 40}};

// Declared early because coin and asset need each other: the asset's template names `FurnishCoin`,
// and each coin points back to the asset.
std::shared_ptr<const CoinCollectableAsset> CoinAsset();

// The coin has a body and a collider, but sits on a layer that `LimitWhatZombiesTouch` lets touch
// nothing, so it passes through the scenery and the vehicle. The visible disc is a child, so it
// can spin and be scaled without turning or resizing the root.
void FurnishCoin(SceneObject& root) {
    root.SetLayer(layers::kProjectiles);
    root.Add<engine::RigidBody>();
    root.Add<engine::SphereCollider>();
    root.Add<OnTriggerEventListener>();
    AddOpeningSound(root, Sound::Coin);

    SceneObject& disc = root.AddChild("Disc");
    disc.GetTransform().SetLocalScale(1.6f);
    const auto gold = engine::Material::Make();
    gold->SetColor(engine::property::kEmissionColor, palette::kCoin.Shaded(0.35f));
    engine::AddMesh(disc, CoinMesh(), gold).castsShadows = false;
    Spin(disc, engine::kUp, 0.6f);

    auto& coin = root.Add<Game::Scripts::CoinCollectableComponent>();
    coin._collectableAsset = CoinAsset();
    coin._meshTransform = disc.GetTransform();
    coin.onArrived.Bind([] { Play(Sound::CoinLand); });
}

std::shared_ptr<const CoinCollectableAsset> CoinAsset() {
    // Made on the first call and then shared by all coins and all spawners, so a change to it
    // affects every zombie's coin.
    static const engine::Static<std::shared_ptr<CoinCollectableAsset>> kept([] {
        auto asset = std::make_shared<CoinCollectableAsset>();
        asset->_template = {"Coin", &FurnishCoin};
        asset->_coinValue = kCoinsPerZombie;
        asset->_coinRange = 0.5f;
        return asset;
    });
    return *kept;
}

/// Builds the limbs one on another, and lists them in a ragdoll.
class Limbs {
public:
    explicit Limbs(RagdollComponent& ragdoll) : ragdoll(ragdoll) {}

    // Makes one limb as a child of `parent`, with `place` in the parent's space. The mass is the
    // common one; `AddBody` raises it for the hips afterwards.
    engine::RigidBody& Add(SceneObject& parent, const char* name, const LimbModel& limb, glm::vec3 place) {
        SceneObject& object = parent.AddChild(name, place);
        object.SetLayer(layers::kRagdolls);
        engine::AddMesh(object, limb.mesh);
        auto& box = object.Add<engine::BoxCollider>();
        box.SetCentre(limb.collider.Centre());
        box.SetSize(limb.collider.Size());
        box.bounce = 0.3f;
        auto& body = object.Add<engine::RigidBody>();
        body.SetMass(kLimbMass);
        body.drag = 0.3f;
        body.angularDrag = 1.0f;
        // Collider and body are listed together, so the same index in both lists means the same
        // limb. The first limb added takes index 0.
        ragdoll._ragdollColliders.emplace_back(box);
        ragdoll._ragdollRigidbodies.emplace_back(body);
        return body;
    }

    // Hangs a limb on another by a joint. The model gives joints in one common space, but a child
    // is placed relative to its parent, so the parent's joint is subtracted: a joint at height 1.5
    // on a limb whose own joint is at 1.0 gives a child offset of 0.5.
    engine::RigidBody& Hang(engine::RigidBody& on, const LimbModel& above, const char* name,
                            const LimbModel& limb, const engine::JointMotion& motion) {
        engine::RigidBody& body = Add(on.Owner(), name, limb, limb.joint - above.joint);
        auto& joint = body.Owner().Add<engine::Joint>();
        joint.SetConnectedBody(on);
        joint.SetMotion(motion);
        return body;
    }

private:
    RagdollComponent& ragdoll;
};

// Works from the hips outwards, since `Hang` needs the body that the limb hangs on. The hips must
// stay first, because `AddLooks` takes the front of the list as the hips. The names and the
// nesting form the paths that the clips use.
RagdollComponent& AddBody(SceneObject& figure, const ZombieModel& model) {
    auto& ragdoll = figure.Add<RagdollComponent>();
    ragdoll._ragdollParentBindHip = figure.GetTransform();
    Limbs limbs(ragdoll);
    auto& hips = limbs.Add(figure, "Hips", model.hips, model.hips.joint);
    hips.SetMass(kHipMass);
    limbs.Hang(hips, model.hips, "Left leg", model.leftLeg, kThigh);
    limbs.Hang(hips, model.hips, "Right leg", model.rightLeg, kThigh);
    auto& torso = limbs.Hang(hips, model.hips, "Torso", model.torso, kSpine);
    limbs.Hang(torso, model.torso, "Head", model.head, kSpine);
    limbs.Hang(torso, model.torso, "Left arm", model.leftArm, kShoulder);
    limbs.Hang(torso, model.torso, "Right arm", model.rightArm, kShoulder);
    return ragdoll;
}

void AddLooks(ZombieWalker& zombie, const ZombieModel& model) {
    SceneObject& figure = zombie.Owner().AddChild("Figure");
    figure.GetTransform().SetLocalScale(kScale);
    zombie._ragdollComponent = AddBody(figure, model);
    zombie._hipRigidbody = zombie._ragdollComponent->_ragdollRigidbodies.front();

    // The keys are set before the states, which take their names from these fields, so behaviour
    // and animator cannot disagree on a name.
    zombie._idleAnimationKey = "idle";
    zombie._walkAnimationKey = "walk";
    zombie._runAnimationKey = "run";
    zombie._attackAnimationKey = "attack";
    const ZombieClips& clips = GetZombieClips();
    // The same clip as in the attack state below; change both together.
    zombie._attackAnimationClip = clips.leap;
    // The animator sits on the figure because the clip paths start at its direct child, "Hips".
    zombie._animatorReference = figure.Add<engine::Animator>();
    // Idle and walk share the shamble. At double speed its loop of 1.5 seconds takes 0.75.
    zombie._animatorReference->states = {
        {.name = zombie._idleAnimationKey, .clip = clips.shamble},
        {.name = zombie._walkAnimationKey, .clip = clips.shamble, .speed = 2.0f},
        {.name = zombie._runAnimationKey, .clip = clips.run},
        {.name = zombie._attackAnimationKey, .clip = clips.leap, .fadeIn = 0.08f},
    };
}

NavMeshMovementComponent& AddMovement(SceneObject& root) {
    auto& movement = root.Add<NavMeshMovementComponent>();
    movement._navMeshAgentReference = root.Add<engine::NavAgent>();
    movement._navMeshAgentReference->angularSpeed = 540.0f;
    movement._navMeshAgentReference->radius = 0.45f;
    return movement;
}

/// On a child of its own, or entering the waking sphere would count as a hit. It rides on the hips, so that a
/// dead zombie hurts where it is seen, not where it stood.
void AddHitbox(ZombieBehaviour& zombie) {
    SceneObject& hitbox = zombie._hipRigidbody->Owner().AddChild("Hitbox", engine::kUp * 0.1f);
    hitbox.SetLayer(layers::kZombies);
    auto& capsule = hitbox.Add<engine::CapsuleCollider>();
    capsule.SetCapsule({.radius = 0.45f, .height = 2.1f});
    // A trigger reports the vehicle without holding it back, so ramming a zombie does not stop the
    // car.
    capsule.SetTrigger(true);

    auto& detector = hitbox.Add<ZombieDamageDetector>();
    detector._smasherLayer = kVehicle;
    detector.zombieBehaviour = zombie;
    hitbox.Add<DamagePhysics>().profile = std::make_shared<DamagePhysicsProfile>(DamagePhysicsProfile{
        .name = "Zombie",
        .baseDamage = 8.0f,
        .damageCurve = engine::Curve::Polyline({{0.0f, 0.5f}, {1.0f, 1.0f}}),
        .damageCooldown = 2.5f,
    });

    // Sits on the hitbox, so it moves with the hips rather than staying at the root. The health
    // reference must already be in `zombie` here.
    auto& purse = hitbox.Add<Game::Scripts::CoinCollectableSpawnComponent>();
    purse._collectableAsset = CoinAsset();
    purse._healthStatControllerReference = zombie._healthStatController;
}

void FurnishZombie(SceneObject& root, const ZombieModel& model) {
    root.SetLayer(layers::kZombies);
    // This is the waking sphere. It shares the zombie layer with the hitbox, so it too meets
    // nothing but the vehicle.
    root.Add<engine::SphereCollider>();
    auto& health = root.Add<HealthStatController>();
    health._stat = 100.0f;
    health._stateChangeAnimationSpeed = 0.0f;

    auto& zombie = root.Add<ZombieWalker>();
    zombie._healthStatController = health;
    zombie._navMeshMovementComponent = AddMovement(root);
    zombie._activateDistance = kWakingDistance;
    zombie._activeFilter = kVehicle;
    zombie._attackDistance = 9.0f;
    zombie._deathParticles = ZombieSplatTemplate();
    // One that is rammed flies off ahead of all but a boosted vehicle.
    zombie._forceMode = engine::ForceMode::VelocityChange;
    zombie._force = 13.0f;
    zombie._upwardTension = 1.1f;
    // Must come before `AddHitbox`, which hangs its object on the hip body that this call stores.
    AddLooks(zombie, model);
    AddHitbox(zombie);
    ListAsGroaning(zombie);
}

}  // namespace

engine::ObjectTemplate ZombieTemplate(int variant) {
    // Only the number is captured; the model is looked up each time a zombie is furnished.
    return {"Zombie", [variant](SceneObject& root) { FurnishZombie(root, ZombieModelOf(variant)); }};
}

void LimitWhatZombiesTouch() {
    LetTouchOnly(layers::kZombies, kVehicle);
    // Ragdolls are missing from their own mask, so limbs do not push one another, and the vehicle
    // drives through fallen bodies.
    LetTouchOnly(layers::kRagdolls, engine::LayerMask::Of({layers::kGround, layers::kWall}));
    LetTouchOnly(layers::kProjectiles, {});
}

}  // namespace content
