/*
 * Exercises collectables from a spawner that releases them one by one to the moment they reach a
 * collector. Small subclasses fill in the required hooks, with the gem counting its arrivals. An
 * asset shared by spawner and gems supplies the template, the value and the collection range. The
 * template's builder adds body, collider and trigger listener before the gem and then wires the
 * gem to the asset and to the collector layer. Tests look up living gems in the scene or watch a
 * single one.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "modules/collectables/collectable_component.h"
#include "scenes/single_scene.h"
#include "support/test_engine.h"

namespace {

using Project::Collectable::CollectableAsset;

constexpr int kCollectors = 7;

struct Gem : Project::Collectable::CollectableComponent {
    void OnSpawned() override {}
    void OnReachedToCollector(engine::Collider&) override { ++arrivals; }

    int arrivals = 0;
};

struct GemAsset : CollectableAsset {
    int SetCollectableValue() const override { return 1; }
    // Collectors must come within 4 units. Those at distance 2 and 3 qualify by range, the one
    // moved to 50 does not.
    float SetCollectionRange() const override { return 4; }
};

struct Mine : Project::Collectable::CollectableSpawnComponent {
    void OnSpawnedCollectables(Project::Collectable::CollectableComponent&) override {}
};

struct Collectables : testing::Test {
    Collectables() {
        // The builder captures the fixture rather than the shared pointer, since an asset holding
        // a template that holds the asset would never be freed.
        asset->_template = {"Gem", [this](engine::SceneObject& root) {
                                root.Add<engine::RigidBody>();
                                root.Add<engine::SphereCollider>();
                                root.Add<OnTriggerEventListener>();
                                auto& gem = root.Add<Gem>();
                                gem._collectableAsset = asset;
                                gem._collectableLayer = engine::LayerMask::Of({kCollectors});
                                gem._forwardVelocity = 10;
                            }};
        mine._collectableAsset = asset;
        mine._defaultNumberOfSpawn = 3;
    }

    static engine::SceneObject& AddCollector(int layer, glm::vec3 position) {
        engine::SceneObject& collector = engine::CreateObject("Collector", position);
        collector.SetLayer(layer);
        collector.Add<engine::BoxCollider>();
        return collector;
    }

    std::shared_ptr<GemAsset> asset = std::make_shared<GemAsset>();
    // The scene itself is empty, so loading it again removes everything a test or this fixture has
    // added.
    test::TestEngine game{test::SingleScene([] {})};
    Mine& mine = engine::CreateObject("Mine", {5, 0, 0}).Add<Mine>();
};

TEST_F(Collectables, SpawnOneAfterAnotherEvenOnceTheSpawnerIsGone) {
    mine.Spawn();
    game.Run(0.15f);
    // Two gems exist after 0.15 seconds and the third is still due when the spawner is destroyed.
    EXPECT_EQ(engine::FindAll<Gem>().size(), 2u);
    engine::Destroy(mine.Owner());
    game.Run(0.15f);
    ASSERT_EQ(engine::FindAll<Gem>().size(), 3u);
    // The late gem still appears where the spawner stood, so its position cannot depend on the
    // spawner being alive.
    EXPECT_EQ(engine::FindAll<Gem>().back()->GetTransform().Position(), glm::vec3(5, 0, 0));
}

TEST_F(Collectables, ThoseStillDueAreDroppedWithTheScene) {
    mine.Spawn();
    // Loaded right after the spawn call, so the gems still due belong to a scene that is gone.
    // Half a second is longer than all three would need.
    engine::scenes::Load(0);
    game.Run(0.5f);
    EXPECT_TRUE(engine::FindAll<Gem>().empty());
}

TEST_F(Collectables, HomeInOnACollectorOnceAndFallWhenItLeaves) {
    const auto gem = asset->Template().Instantiate().Get<Gem>();
    // This one is nearer, but layer 0 is not in the gem's mask, so it must not attract or count.
    AddCollector(0, {-2, 0, 0});
    engine::SceneObject& collector = AddCollector(kCollectors, {3, 0, 0});
    game.Run(2.5f);
    // At speed 10 the gem covers the 3 units early and then stays with the collector. Lasting
    // contact must not count as a second arrival, and gravity must not pull the gem down
    // meanwhile.
    EXPECT_EQ(gem->arrivals, 1);
    EXPECT_NEAR(gem->GetTransform().Position().y, 0, 0.01f);

    collector.GetTransform().SetPosition({0, 0, 50});
    game.Run(1.0f);
    // Once the collector is out of range the gem falls freely, about 4.9 units in one second under
    // normal gravity.
    EXPECT_LT(gem->GetTransform().Position().y, -3);
}

}  // namespace
