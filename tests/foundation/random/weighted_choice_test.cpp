/*
 * Checks the weighted pickers and the random helpers built on the engine's random source. Script
 * queues the draws that the next picks consume, which makes a pick predictable. The plain list
 * changes a weight only when asked to, while the pseudo-random ones shift their weights after a
 * pick to even out the results.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "foundation/random/arbitrator.h"
#include "foundation/random/gamer_tag_generator.h"
#include "foundation/random/pseudo_chanced_list.h"
#include "foundation/random/random_picks.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

TEST(ChancedList, PicksByRunningSumAndReportsWhatItCannotFind) {
    test::TestEngine game;
    ChancedList<char> list;
    list.Add('a', 0.0f);
    list.Add('b', 1.0f);
    list.Add('c', 3.0f);
    // The weights add up to 4, and a running sum that equals the draw already wins. So 0 picks 'a'
    // despite its zero weight, 0.25 * 4 = 1 picks 'b', and 0.26 * 4 = 1.04 picks 'c'.
    engine::random::Source().Script({0.0f, 0.25f, 0.26f, 1.0f});
    EXPECT_EQ(list.Roll(), 'a');
    EXPECT_EQ(list.Roll(), 'b');
    // The argument scales the weight of the picked item afterwards, here from 3 to 1.5.
    EXPECT_EQ(list.Roll(0.5f), 'c');
    EXPECT_EQ(list.GetChanceFor('c'), 1.5f);
    EXPECT_EQ(list.RollOneShot(), 'c');
    EXPECT_EQ(list.GetChanceFor('c'), 0.0f);
    list.Clear();
    EXPECT_EQ(list.Roll(), '\0');
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Item not found", "Fallen Through!!"));
}

TEST(PseudoChancedList, CorrectsItsWeightsByItsHistory) {
    const struct {
        int size;
        float tightness, picked, other;
    } cases[] = {
        {20, 1.0f, 0.475f, 0.525f},
        {20, -2.0f, 2.5f, 0.5f},
        {0, 1.0f, 0.5f, 0.5f},
    };
    test::TestEngine game;
    for (const auto& c : cases) {
        PseudoChancedList<char> list;
        list.Refresh(c.size, c.tightness);
        list.Add('a', 3.0f);
        list.Add('b', 3.0f);
        list.Normalize();
        engine::random::Source().Script({0.1f});
        EXPECT_EQ(list.Roll(), 'a');
        EXPECT_THAT(list.Chances(), ElementsAre(FloatNear(c.picked, 1e-5f), FloatNear(c.other, 1e-5f)));
    }
}

TEST(Arbitrators, RespectLimitsAndEvenOutTheirPicks) {
    test::TestEngine game;
    SpawnPriority options[] = {{.probability = 9.0f, .maxSpawn = 1}, {.minPresence = 1, .maxPrseence = 1}};
    // No draws are scripted, as the limits alone decide. The unmet minPresence beats the
    // probability of 9, then the second option is full, and then both are.
    EXPECT_EQ(Arbitrator::GetSpawnSelection(options), &options[1]);
    EXPECT_EQ(Arbitrator::GetSpawnSelection(options), &options[0]);
    EXPECT_EQ(Arbitrator::GetSpawnSelection(options), nullptr);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Fallen Through!!"));

    PseudoRandomArbitrator letters({{u'A', 0.5f}, {u'B', 0.5f}}, 1.0f);
    // Equal draws give different letters only because picking A has lowered its weight.
    engine::random::Source().Script({0.1f, 0.1f});
    EXPECT_EQ(letters.Arbitrate(), u'A');
    EXPECT_EQ(letters.Arbitrate(), u'B');
}

TEST(RandomPicks, ReachEveryOrderAndRefuseAnEmptyList) {
    test::TestEngine game;
    std::set<std::string> orders;
    // Three letters have 6 orders. If they are equally likely, 100 shuffles miss one with a chance
    // of about 6 * (5/6)^100, less than one in ten million.
    for (int i = 0; i < 100; ++i) {
        std::string letters = "abc";
        CollectionExtensions::Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THROW(CollectionExtensions::Random(std::vector<int>()), std::out_of_range);

    engine::random::Source().Script({0.3f, 0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_EQ(GamerTagGenerator::GenerateGamerTag(), "G4mer99");
}

}  // namespace
