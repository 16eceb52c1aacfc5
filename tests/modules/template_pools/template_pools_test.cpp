/*
 * Checks two ways of handing out objects made from templates: a pool that builds its stock ahead
 * and takes objects back, and a list that chooses by level and weight. Scripted random values make
 * the weighted draws predictable. Each template stamps its own tag on what it builds, so a test
 * can tell which one was used.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "modules/template_pools/on_demand_template.h"
#include "modules/template_pools/pre_loaded_template.h"
#include "support/test_engine.h"

namespace {

engine::ObjectTemplate Tagged(const std::string& tag) {
    return {tag, [tag](engine::SceneObject& root) { root.tag = tag; }};
}

class TemplatePools : public testing::Test {
protected:
    PreLoadedTemplate& AddPool(int each) {
        return engine::CreateObject("Pool").Add<PreLoadedTemplate>([&](PreLoadedTemplate& pool) {
            // The number is shared out by weight and rounded down, so 6 gives 6 * 0.25 = 1.5, or 1
            // rare, and 6 * 0.75 = 4.5, or 4 common.
            pool.numberOfTemplateForEachType = each;
            pool.templateInfoReferences = {{0.25f, rare}, {0.75f, common}};
        });
    }

    test::TestEngine game;
    engine::ObjectTemplate rare = Tagged("rare");
    engine::ObjectTemplate common = Tagged("common");
    engine::ObjectTemplate other = Tagged("other");
};

TEST_F(TemplatePools, MakesItsSharesAheadAndDrawsByWeightFromTheStart) {
    PreLoadedTemplate& pool = AddPool(6);
    EXPECT_EQ(pool.GetTransform().ChildCount(), 1 + 4);
    // The stock is kept inactive, so a search by tag does not find it.
    EXPECT_FALSE(engine::FindObjectWithTag("common"));

    // Common takes the range up to 0.75 although it is listed second, so 0 and 0.74 give common
    // and 1.0 gives rare.
    engine::random::Source().Script({0.0f, 0.74f, 1.0f});
    for (const char* tag : {"common", "common", "rare"}) EXPECT_EQ(pool.PullPreloadedTemplate()->tag, tag);
    EXPECT_FALSE(pool.PullPreloadedTemplate(other));
    // Pulled objects remain children of the pool, and these three all came from stock, so the
    // count is unchanged.
    EXPECT_EQ(pool.GetTransform().ChildCount(), 5);
    EXPECT_FALSE(engine::CreateObject("Empty").Add<PreLoadedTemplate>().PullPreloadedTemplate());
}

TEST_F(TemplatePools, GrowsAndReusesTheOldestReturnOnlyOnce) {
    PreLoadedTemplate& pool = AddPool(0);
    const auto first = pool.PullPreloadedTemplate(rare);
    const auto second = pool.PullPreloadedTemplate(rare);
    const auto lost = pool.PullPreloadedTemplate(rare);
    // The flag decides whether the object is switched off on return: `second` goes inactive, while
    // `first` stays active and is still available.
    pool.PushPreloadedTemplate(*lost, true);
    pool.PushPreloadedTemplate(*second, true);
    pool.PushPreloadedTemplate(*first, false);
    // A repeated return and an object that the pool did not make are both ignored; otherwise a
    // later pull would hand out `second` twice or the stranger.
    pool.Push(*second);
    pool.Push(engine::CreateObject("Stranger"));
    engine::DestroyNow(lost);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());

    // `lost` was returned first but is destroyed by now, so the pool skips it and continues in
    // order of return.
    EXPECT_EQ(pool.PullPreloadedTemplate(rare), second);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(pool.PullPreloadedTemplate(rare), first);
    EXPECT_EQ(pool.PullPreloadedTemplate(rare)->tag, "rare");
    // `first`, `second` and one newly built object, since `lost` is gone and the stranger was not
    // adopted.
    EXPECT_EQ(pool.GetTransform().ChildCount(), 3);
}

TEST_F(TemplatePools, DrawsOnDemandAmongWhatTheListAndTheLevelAllow) {
    auto& list = engine::CreateObject("List").Add<OnDemandTemplate>();
    list.items = {{other, 0, 100.0f}, {rare, 2, 1.0f}, {common, 5, 3.0f}};
    // `other` is left out here, so in the cases it is not drawn in spite of its weight of 100.
    const OnDemandTemplate::Templates two = {rare, common};
    const struct {
        int level;
        bool exact;
        float roll;
        engine::ObjectTemplate drawn;
    } cases[] = {
        {0, false, 0.5f, {}}, {2, false, 1.0f, rare},  {5, false, 0.7f, common}, {5, false, 0.8f, rare},
        {5, false, 1.0f, {}}, {5, true, 0.8f, common}, {6, true, 0.5f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("level {}, exact {}, roll {}", c.level, c.exact, c.roll));
        list.spawnOnExactLevel = c.exact;
        // A case without candidates may leave its scripted roll unused, so a fresh source keeps it
        // from reaching the next case.
        engine::random::Source() = engine::RandomSource();
        engine::random::Source().Script({c.roll});
        EXPECT_TRUE(list.GetObject(two, c.level) == c.drawn);
    }
    EXPECT_TRUE(list.GetObject() == other);
}

}  // namespace
