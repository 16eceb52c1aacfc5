/*
 * Builds vehicles as bare grids of parts and checks which cells the placement rules offer for
 * blocks, wheels and weapons. A plan starts from a fitted cockpit; tests fit further parts or hang
 * them on the sides, front or top of a cell. Block places depend on connectivity, which is worked
 * out first without the block's own cells.
 */
#include "game/vehicle/placement.h"

#include <deque>

#include <gmock/gmock.h>

#include "game/vehicle/weapon.h"

namespace {

using placement::SidePlace;
using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAreArray;
using Cells = std::vector<glm::ivec2>;

constexpr int kLateLevel = 9;

Cells Listed(const CellSet& set) {
    return {set.begin(), set.end()};
}

/// A grid of parts that belong to no scene.
struct Plan {
    explicit Plan(int cockpit = 0) { Fit(Make(PartType::Cockpit, cockpit, 2), kCockpitCell); }

    Weapon& Make(PartType type, int id, int length = 1) {
        // The grid refers to these parts, so they must not move as more are made; a deque keeps
        // its elements in place when it grows at the end. Every part is a weapon object so that
        // one container can hold all the types.
        Weapon& part = parts.emplace_back();
        part.type = type;
        part.ID = id;
        part.length = length;
        return part;
    }
    Part& Crate() { return Make(PartType::Block, 0); }
    Part& Chassis() { return Make(PartType::Block, part_id::kLongChassis, 2); }
    Part& Glider() { return Make(PartType::Block, part_id::kGlider, 2); }
    Part& Wheel() { return Make(PartType::Wheel, 0); }
    Part& Treads() { return Make(PartType::Wheel, part_id::kTreads, 2); }

    Part& Fit(Part& body, glm::ivec2 location) {
        body.location = location;
        body.assembled = true;
        for (const glm::ivec2& cell : CellsOf(body, location)) cells.Add(cell);
        // Only the location cell holds the part; the other cells of a long body are just added to
        // the grid.
        cells.At(location).block = body;
        return body;
    }

    Cells PlacesFor(const Part& block, int level = kLateLevel) const {
        // Ignoring the block's own cells treats it as lifted out, so a fitted block can be offered
        // its present place again.
        const CellSet connected = Validation::ValidateParts(cells, placement::OwnCells(block)).connected;
        return Listed(
            placement::ForBlock(cells, block, connected, placement::GetEdgeCells(cells, connected, level)));
    }

    std::deque<Weapon> parts;
    Grid cells;
};

TEST(Connectivity, FollowsNeighboursFromTheCockpitButNotThroughIgnoredCells) {
    EXPECT_EQ(Listed(Validation::ValidateParts({}).connected), Cells{kCockpitCell});

    Plan plan;
    plan.Fit(plan.Chassis(), {1, 0});
    plan.Fit(plan.Crate(), {2, -1});
    // Touches the cockpit's front cell only at a corner, which does not connect it.
    plan.Fit(plan.Crate(), {-1, 2});
    EXPECT_EQ(Listed(Validation::ValidateParts(plan.cells).disconnected), (Cells{{-1, 2}}));

    // Without the long block's two cells, the crate at {2, -1} loses its only link to the cockpit.
    const auto [connected, disconnected] = Validation::ValidateParts(plan.cells, {{1, 0}, {1, -1}});
    EXPECT_EQ(Listed(connected), (Cells{{0, 0}, {0, 1}}));
    EXPECT_EQ(Listed(disconnected), (Cells{{2, -1}, {-1, 2}}));
}

TEST(BlockPlaces, AreOnlyBehindTheCockpitInTheFirstLevels) {
    Plan plan;
    EXPECT_EQ(plan.PlacesFor(plan.Crate(), 3), (Cells{{0, -1}}));
    const Part& fitted = plan.Fit(plan.Crate(), {0, -1});
    EXPECT_EQ(plan.PlacesFor(plan.Crate(), 3), Cells{});
    EXPECT_EQ(plan.PlacesFor(fitted, 3), (Cells{{0, -1}}));
}

TEST(BlockPlaces, AreTheEdgeCellsThatNothingReachesInto) {
    Plan plan;
    plan.cells.At({0, 0}).left = plan.Wheel();
    plan.cells.At({0, 1}).right = plan.Wheel();
    // The wheels reach into {-1, 0} and {1, 1}, so those two edge cells are missing. A booster is
    // also refused the cell in front of the cockpit.
    EXPECT_THAT(plan.PlacesFor(plan.Crate(), 4),
                UnorderedElementsAreArray(Cells{{1, 0}, {-1, 1}, {0, -1}, {0, 2}}));
    EXPECT_THAT(plan.PlacesFor(plan.Make(PartType::Block, part_id::kBooster)),
                UnorderedElementsAreArray(Cells{{1, 0}, {-1, 1}, {0, -1}}));

    // Fills the column back to -4, the last row allowed: a place beside that row is still offered,
    // but none behind it.
    for (int y = -1; y >= -4; --y) plan.Fit(plan.Crate(), {0, y});
    EXPECT_THAT(plan.PlacesFor(plan.Crate()),
                testing::AllOf(Contains(glm::ivec2(1, -4)), Not(Contains(glm::ivec2(0, -5)))));
}

TEST(BlockPlaces, GiveALongBlockTwoFreeCells) {
    Plan plan;
    // The location is the front cell of a long block, which extends backward: {0, 3} fills {0, 3}
    // and {0, 2}.
    EXPECT_THAT(plan.PlacesFor(plan.Chassis()),
                UnorderedElementsAreArray(Cells{{1, 1}, {-1, 1}, {0, -1}, {0, 3}}));

    // While the bridge is lifted, the block that it held still fills its cell.
    const Part& bridge = plan.Fit(plan.Chassis(), {1, 2});
    plan.Fit(plan.Crate(), {1, 3});
    plan.Fit(plan.Crate(), {0, 3});
    EXPECT_THAT(plan.PlacesFor(bridge), UnorderedElementsAreArray(Cells{{1, 1}, {-1, 1}, {0, -1}}));
}

TEST(BlockPlaces, KeepGlidersAndLongBodiesApartByIdAlone) {
    const struct {
        int cockpit;
        int block;
        bool beside;
    } cases[] = {{2, 4, true}, {3, 4, false}, {5, 4, false}, {3, 3, true}, {4, 3, false}, {5, 3, true}};
    for (const auto& c : cases) {
        Plan plan(c.cockpit);
        const Cells places = plan.PlacesFor(plan.Make(PartType::Block, c.block, 2));
        EXPECT_EQ(std::ranges::count(places, glm::ivec2(1, 1)), c.beside) << c.cockpit << " " << c.block;
    }
}

TEST(SidePlaces, NeedRoomBesideAndLengthwise) {
    Plan plan;
    plan.Fit(plan.Crate(), {0, -1});
    plan.Fit(plan.Crate(), {1, -1});
    plan.cells.At({1, -1}).front = plan.Make(PartType::Weapon, 1);
    plan.cells.At({0, 1}).left = plan.Treads();

    // A side of 1 is the right and -1 the left. The right of {0, 0} is closed by the weapon that
    // reaches into {1, 0}, and its left by the treads, which run along both cockpit cells.
    const std::vector<SidePlace> open{{{0, 1}, 1}, {{0, -1}, -1}, {{1, -1}, 1}};
    EXPECT_THAT(placement::ForWheel(plan.cells, plan.Wheel(), kLateLevel), UnorderedElementsAreArray(open));
    EXPECT_THAT(placement::ForSaw(plan.cells), UnorderedElementsAreArray(open));

    plan.cells.At({0, 1}).left = plan.Wheel();
    const auto besideCockpit = Contains(SidePlace{{0, 0}, -1});
    EXPECT_THAT(placement::ForWheel(plan.cells, plan.Wheel(), 3), besideCockpit);
    // The place directly behind a fitted wheel is offered at level 3 but no longer at level 4, and
    // treads do not get it.
    EXPECT_THAT(placement::ForWheel(plan.cells, plan.Wheel(), 4), Not(besideCockpit));
    EXPECT_THAT(placement::ForWheel(plan.cells, plan.Treads(), kLateLevel), Not(besideCockpit));
}

TEST(WeaponPlaces, AreTheFrontOfEachColumnAndTheTopOfEachBody) {
    Plan plan;
    plan.Fit(plan.Crate(), {1, 0});
    plan.Fit(plan.Chassis(), {-1, 0});
    plan.cells.At({0, 1}).right = plan.Wheel();
    plan.cells.At({1, 0}).top = plan.Make(PartType::Weapon, 0);

    // Column 1 is missing because the wheel beside the cockpit fills the cell in front of its
    // crate.
    EXPECT_EQ(Listed(placement::ForMeleeWeapon(plan.cells)), (Cells{{-1, 0}, {0, 1}}));
    // A long body offers one top, at its location cell, and the crate's is already taken.
    EXPECT_EQ(Listed(placement::ForProjectileWeapon(plan.cells)), (Cells{{0, 0}, {-1, 0}}));
    plan.cells.At({0, 1}).front = plan.Make(PartType::Weapon, 1);
    EXPECT_EQ(Listed(placement::ForMeleeWeapon(plan.cells)), (Cells{{-1, 0}}));
}

}  // namespace
