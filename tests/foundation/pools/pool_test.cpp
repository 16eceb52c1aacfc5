/*
 * Checks the two ways of reusing scene objects. TROV::Pool takes the template itself as its key
 * and finds returned instances again, while an ObjectPool component serves its templates to the
 * global Pool class under numeric ids. After asking for a scene load, the tests step the engine
 * before they look at what the pools still know.
 */
#include "foundation/pools/pool.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "foundation/pools/object_pool.h"
#include "support/test_engine.h"

namespace {

engine::ObjectTemplate Named(std::string name) {
    return {std::move(name), [](engine::SceneObject&) {}};
}

TEST(FrameworkPool, ReusesTheInstanceHandedBackLast) {
    test::TestEngine game;
    const auto spark = Named("Spark");
    auto& first = TROV::Pool::Instantiate(spark);
    auto& second = TROV::Pool::Instantiate(spark);
    TROV::Pool::Destroy(first);
    TROV::Pool::Destroy(second);
    TROV::Pool::Destroy(second);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(game.CountLogged("Tried to destroy an object twice"), 1);

    // The instances went back as first, then second, so the next two calls must give second and
    // then first. The refused third Destroy must not list second twice, or it would come out again
    // here in place of first.
    EXPECT_EQ(&TROV::Pool::Instantiate(spark, {1, 2, 3}, {}), &second);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(second.GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(second.Get<PooledItem>()->useCount, 2);
    EXPECT_EQ(&TROV::Pool::Instantiate(spark), &first);

    // An object that never came from the pool is really destroyed, which the Ref shows by turning
    // false.
    const engine::Ref stranger = engine::CreateObject("Stranger");
    TROV::Pool::Destroy(stranger);
    game.Step();
    EXPECT_FALSE(stranger);
}

TEST(FrameworkPool, TakesInPlacedInstancesAndForgetsThoseOfAnOldScene) {
    const auto spark = Named("Spark");
    const auto place = [&] {
        // An item marked as not alive, with its original set, counts as a free instance of that
        // template.
        auto& item = engine::CreateObject("Placed").Add<PooledItem>();
        item.alive = false;
        item.original = spark;
    };
    test::TestEngine game(engine::Project{.buildList = {{"Stocked", place}, {"Bare", [] {}}}});
    const engine::Ref placed = TROV::Pool::Instantiate(spark);
    EXPECT_EQ(placed->name, "Placed");
    // Leaves a returned instance behind in the old scene. Were it still known after the load,
    // useCount below would not be 1.
    TROV::Pool::Destroy(TROV::Pool::Instantiate(spark));
    engine::scenes::Load(1);
    game.Step();

    EXPECT_FALSE(TROV::Pool::IsPooled(placed));
    auto& fresh = TROV::Pool::Instantiate(spark);
    EXPECT_EQ(fresh.Get<PooledItem>()->useCount, 1);
    EXPECT_EQ(fresh.GetTransform().Parent()->Owner().name, "PoolKeeper");
}

TEST(ObjectPool, GivesAReloadedSceneTheSameIdsAndLiveObjects) {
    const auto build = [] {
        engine::CreateObject("Pools").Add<ObjectPool>().templates = {Named("A"), Named("B")};
    };
    test::TestEngine game(engine::Project{.buildList = {{"Only", build}}});
    Pool::Release(1, Pool::Get(1));
    engine::scenes::Load(0);
    game.Step();

    auto& kept = Pool::Get(1);
    auto& doomed = Pool::Get(1);
    EXPECT_EQ(kept.name, "B");
    Pool::Release(1, kept);
    Pool::Release(1, doomed);
    // Of the two returned objects, doomed went back last and would be next, so Get has to pass
    // over the dead entry to reach kept.
    engine::DestroyNow(doomed);
    EXPECT_EQ(&Pool::Get(1), &kept);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_THROW(Pool::Get(2), std::out_of_range);
}

}  // namespace
