/*
 * Checks a shared pool that hands out copies of a template, and a component that keeps one object
 * per ID across scene loads. The pool takes an instance back when it is passed to Destroy, and
 * reuses it before making a new one. Loading a scene empties the pool but spares persistent items,
 * so these tests load scene 0 and step a frame before looking.
 */
#include "foundation/pools/core_pool.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "foundation/pools/persistent_item.h"
#include "support/test_engine.h"

namespace {

using Item = engine::Ref<engine::SceneObject>;

class CorePool : public testing::Test {
protected:
    test::TestEngine game{engine::Project{.buildList = {{"Scene", [] {}}}}};
    core::Pool& pool = core::Pool::GlobalPoolManager();
    const engine::ObjectTemplate crate{"Crate", [](engine::SceneObject&) {}};
};

TEST_F(CorePool, HandsOutTheOldestFreeInstanceAndSkipsDeadOnes) {
    std::vector<Item> items;
    for (int i = 0; i < 4; ++i) items.emplace_back(pool.Instantiate(crate));
    // Leaves the four in different states: 0 is dead, 1 was returned, 2 is in use and 3 was merely
    // switched off, which also counts as free.
    items[3]->SetActive(false);
    pool.Destroy(items[1]);
    engine::DestroyNow(items[0]);

    engine::Transform& shelf = engine::CreateObject("Shelf", {10, 0, 0}).GetTransform();
    EXPECT_EQ(Item(pool.Instantiate(crate, engine::kUp, {}, shelf)), items[1]);
    // The position is relative to the parent: one up from a shelf at x = 10.
    EXPECT_EQ(items[1]->GetTransform().Position(), glm::vec3(10, 1, 0));
    EXPECT_EQ(Item(pool.Instantiate(crate)), items[3]);
    // Nothing is free any more, so a new instance has to be made and not the one in use handed out
    // twice.
    EXPECT_THAT(items, testing::Not(testing::Contains(Item(pool.Instantiate(crate)))));

    // The shelf did not come from the pool, which must leave a foreign object active.
    pool.Destroy(shelf.Owner());
    EXPECT_TRUE(shelf.Owner().IsActive());
}

TEST_F(CorePool, ForgetsATemplateWithItsLastInstance) {
    pool.Destroy(pool.Instantiate(crate), /*destroyIt=*/true);
    game.Step();
    // The holder of the instances goes with the last of them, and clearing the template then finds
    // nothing.
    EXPECT_FALSE(engine::FindObject("Parent - Crate"));
    EXPECT_FALSE(pool.Clear(crate));
}

TEST_F(CorePool, EmptiesAtAnySceneLoadAndThenServesAgain) {
    // An additive load empties the pool as well. The later rounds also prove that a pool emptied
    // before still serves.
    for (const auto mode : {engine::LoadMode::Additive, engine::LoadMode::Single, engine::LoadMode::Single}) {
        const Item inUse = pool.Instantiate(crate);
        EXPECT_EQ(inUse->GetTransform().Root().Owner().name, "PoolManager - Global");
        engine::scenes::Load(0, mode);
        game.Step();
        EXPECT_FALSE(inUse);
    }
}

TEST(PersistentItem, OneOfEachIdLastsUntilItIsDestroyed) {
    const auto build = [] {
        for (const char* id : {"music", "fader"}) {
            engine::SceneObject& object = engine::CreateObject(id);
            object.Add<PersistentItem>().persistenceID = id;
            object.AddChild(std::string(id) + " child");
        }
    };
    test::TestEngine game{engine::Project{.buildList = {{"Scene", build}}}};
    const Item music = engine::FindObject("music");
    // With its item gone, an ID is unknown. The first call below stays silent on request and the
    // second logs the one error.
    engine::DestroyNow(engine::FindObject("fader"));
    PersistentItem::ActivateChildren("fader", false, /*warning=*/false);
    PersistentItem::ActivateChildren("fader", false);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("Item NotFound"));

    engine::scenes::Load(0);
    game.Step();
    EXPECT_TRUE(music);
    // The load builds both items again. The new music gives way to the one that survived, while
    // the new fader stays because its ID is free.
    EXPECT_EQ(engine::FindAll<PersistentItem>().size(), 2u);
    PersistentItem::ActivateChildren("music", false);
    EXPECT_FALSE(engine::FindObject("music child"));
    EXPECT_TRUE(engine::FindObject("fader child"));
}

}  // namespace
