/*
 * Builds a combat range: walkable ground, a four-gun tower at the origin, a ring of trees, and
 * zombies that arrive without end. ShootingRangeScene supplies the build function, and CombatScene
 * wraps it in settings whose start hook creates the GameManager. Once the scene runs, RangeMaster
 * raises the level-started event through that manager and then spawns zombies on a routine. The
 * building steps can also be called separately, but StartLevel needs GameManager::Instance to
 * exist.
 */
#include "scenes/shooting_range.h"

#include "content/combat/armament.h"
#include "content/combat/combat_effects.h"
#include "content/combat/zombie_template.h"
#include "content/layers.h"
#include "content/levels/landscape.h"
#include "content/models/part_models.h"
#include "content/models/scenery_models.h"
#include "content/models/zombie_models.h"
#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_kit.h"
#include "game/combat/coin_collectable.h"
#include "game/combat/weapon_behaviour.h"
#include "game/combat/zombie_behaviour.h"
#include "modules/lifecycle/game_manager.h"
#include "scenes/single_scene.h"

namespace test {
namespace {

using engine::SceneObject;

constexpr float kGroundSize = 500.0f;

// Wraps an effect in an outer object with a 0.05 second timer. When the timer finishes, the outer
// object is deactivated, not destroyed, so it can be switched on again. The effect is captured by
// value because the lambda outlives this call.
engine::ObjectTemplate Pooled(const engine::ObjectTemplate& effect) {
    return {effect.Name(), [effect](SceneObject& root) {
                effect.Instantiate(root.GetTransform());
                root.Add<BulletParticle>();
                auto& timer = root.Add<engine::ParticleSystem>();
                timer.duration = 0.05f;
                timer.finishAction = engine::ParticleSystem::FinishAction::Deactivate;
            }};
}

std::shared_ptr<BulletAsset> MakeBulletAsset() {
    const auto asset = std::make_shared<GenericBulletAsset>();
    asset->_lifeTime = 0.5f;
    asset->_velocity = 10.0f;
    asset->_attackStat = std::make_shared<AttackStat>(AttackStat{{50.0f}});
    asset->_bulletTemplate = {"Bullet", [](SceneObject& root) {
                                  root.Add<GenericBulletBehaviour>();
                                  content::AddTracer(root, 1.4f);
                              }};
    asset->_bulletParticleTemplateForMuzzleFlash =
        Pooled(content::MuzzleFlashTemplate(0.8f, content::Sound::MachineGun));
    asset->_bulletParticleTemplateOnHit = Pooled(content::SparksTemplate());
    return asset;
}

// Block and gun sit one unit forward in the side's own space, so turning the side swings both
// around the tower. With a heading of 90 the gun's {0, 1, 1} lands at {1, 1, 0}.
WeaponBehaviour& AddGun(SceneObject& side) {
    engine::AddMesh(side.AddChild("Block", {0.0f, 0.5f, 1.0f}), content::BlockModel("Armour").mesh);
    SceneObject& gun = side.AddChild("Gun", {0.0f, 1.0f, 1.0f});
    const content::WeaponModel& model = content::WeaponModelOf("MachineGun");
    engine::AddMesh(gun, model.whole);

    const auto asset = std::make_shared<GenericWeaponAsset>();
    asset->_shootInterval = 0.7f;
    asset->_bulletCount = 3;
    asset->_multiBulletMaxSpreadAngle = 6.0f;

    auto& weapon = gun.Add<WeaponBehaviour>();
    weapon._defaultBulletAsset = MakeBulletAsset();
    weapon._defaultWeaponAsset = asset;
    weapon._weaponTransform = gun.GetTransform();
    // A child of the gun, so the place of the flash follows when the gun turns.
    weapon._muzzleFlashTransform = gun.AddChild("Muzzle", model.muzzle).GetTransform();
    weapon._shootingStatusOnAwake = false;
    weapon._bulletCollisionSphere = 1.5f;
    weapon._rotationSpeed = 720.0f;
    return weapon;
}

/// Starts the level, and keeps zombies coming.
class RangeMaster : public engine::Component {
protected:
    // By the first frame the build has finished, so the guns exist before the event is raised.
    void OnFirstFrame() override {
        StartLevel();
        StartRoutine(SendZombies());
    }

private:
    engine::Routine SendZombies() {
        // Never ends; the wait hands control back between zombies, about 4.5 a second (1 / 0.22).
        // The remainder walks through the outfits in turn and then starts again.
        for (int sent = 0;; ++sent) {
            const glm::quat bearing = engine::AngleAxis(engine::random::Range(0.0f, 360.0f), engine::kUp);
            AddRangeZombie(bearing * engine::kForward * 16.0f, sent % content::kZombieModelCount).Spawn();
            co_await engine::Seconds(0.22f);
        }
    }
};

void PlantTrees() {
    constexpr int kCount = 28;
    for (int i = 0; i < kCount; ++i) {
        // Even steps of 360 / 28, about 12.9 degrees, so tree 7 stands at 90 degrees. Distances of
        // 20 to 28 keep the trees outside the ring of radius 16 where zombies appear.
        const glm::quat bearing = engine::AngleAxis(360.0f * static_cast<float>(i) / kCount, engine::kUp);
        const float distance = engine::random::Range(20.0f, 28.0f);
        // Has to stay in scope as long as `trees`, which is a reference into it.
        const auto meadow = content::MeadowModels();
        const auto& trees = meadow->trees;
        engine::AddMesh(engine::CreateObject("Tree", bearing * engine::kForward * distance),
                        trees[i % trees.size()].mesh);
    }
}

}  // namespace

engine::EngineSettings CombatScene(std::function<void()> build) {
    engine::EngineSettings settings = SingleScene(std::move(build));
    settings.project.startHooks = {[] {
        engine::CreateObject("GameManager").Add<Shared::GameManager>([](auto& manager) {
            manager._enforceVisitOnSplashScreen = false;
        });
    }};
    return settings;
}

engine::Transform& BuildRangeGround() {
    content::LimitWhatZombiesTouch();
    // The box is 2 high and centred one unit down, so its top is at -1 + 1 = 0.
    SceneObject& ground = engine::CreateObject("Ground", -engine::kUp);
    ground.SetLayer(content::layers::kGround);
    const glm::vec3 size{kGroundSize, 2.0f, kGroundSize};
    // Mesh and collider share one size, and the navigation surface takes the same mesh, so what is
    // seen, hit and walked on agree.
    const auto mesh = engine::shapes::Box(size, content::palette::kMeadow.ground).ToMesh();
    const auto grass = engine::Material::Make();
    grass->gloss = 0.0f;
    engine::AddMesh(ground, mesh, grass).castsShadows = false;
    ground.Add<engine::BoxCollider>().SetSize(size);
    ground.Add<engine::NavSurface>([&](auto& surface) { surface.Add(*mesh); });

    engine::Transform& target = engine::CreateObject("Target").GetTransform();
    auto& registry = engine::CreateObject("Zombies").Add<ZombieAIController>();
    registry._zombieTarget = target;
    registry._zombieVisibleArea = 180.0f;
    return target;
}

ZombieBehaviour& AddRangeZombie(glm::vec3 position, int outfit) {
    // Flattening keeps the zombie upright: from {0, 3, 16} it faces along {0, 0, -16}. A position
    // straight above or at the origin gives no direction to face, so it must lie to one side.
    const SceneObject& zombie = content::ZombieTemplate(outfit).Instantiate(
        position, engine::LookRotation(engine::Flattened(-position)));
    zombie.GetInChildren<Game::Scripts::CoinCollectableSpawnComponent>()->SetEnabled(false);
    return *zombie.Get<ZombieBehaviour>();
}

engine::Refs<WeaponBehaviour> AddRangeTower() {
    SceneObject& tower = engine::CreateObject("Tower");
    auto& container = tower.Add<WeaponContainer>();
    engine::Refs<WeaponBehaviour> guns;
    float heading = 0.0f;
    // Pairs the container's slots with headings of 0, 90, 180 and 270 degrees. The returned guns
    // keep this order, so guns[1] faces right.
    for (auto* direction : {&container._forwardTransform, &container._rightTransform,
                            &container._backwardTransform, &container._leftTransform}) {
        SceneObject& side = tower.AddChild("Side");
        side.GetTransform().SetLocalEuler({0.0f, heading, 0.0f});
        *direction = side.GetTransform();
        guns.emplace_back(AddGun(side));
        heading += 90.0f;
    }
    return guns;
}

void StartLevel() {
    Shared::GameManager::Instance->OnLevelStartedEvent()->Raise();
}

engine::EngineSettings ShootingRangeScene() {
    return CombatScene([] {
        content::AddDaylight(content::Landscape::Meadow);
        BuildRangeGround();
        AddRangeTower();
        PlantTrees();
        SceneObject& camera = engine::CreateObject("Camera", {0.0f, 17.0f, -19.0f});
        camera.GetTransform().LookAt({0.0f, 0.0f, 2.0f});
        camera.Add<engine::Camera>().fieldOfView = 62.0f;
        camera.Add<RangeMaster>();
    });
}

}  // namespace test
