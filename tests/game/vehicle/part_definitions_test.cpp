/*
 * Pins the part tables to the IDs that saved games depend on, looking parts up by name and by ID
 * in both directions. It also ties the named ID constants to the same numbers and checks that bad
 * lookups throw.
 */
#include "game/vehicle/part_definitions.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(PartDefinitions, EveryPartKeepsTheIDThatSavesHold) {
    // Saved layouts hold type x 100 + ID, and inventories are saved under the type's name and the ID: these
    // are the IDs of the first release, by type.
    const struct {
        PartType type;
        std::vector<std::string_view> names;
    } released[] = {
        {PartType::Cockpit, {"Buggy", "Runabout", "OffRoader", "HotRod", "BigRig", "Juggernaut"}},
        {PartType::Block, {"Crate", "Armour", "Booster", "LongChassis", "Glider"}},
        {PartType::Wheel, {"BasicWheel", "MediumWheel", "LargeWheel", "BoatWheel", "RacingWheel", "Treads"}},
        {PartType::Weapon, {"Gun", "Ram", "MachineGun", "Drill", "RocketLauncher", "Saw"}},
    };
    for (const auto& [type, names] : released) {
        // The position in the list is the expected ID, so "BoatWheel" must stay 3. Inserting or
        // reordering parts in a table would make old saves load different ones. Parts added at the
        // end of a table do not disturb this test.
        for (int id = 0; id < std::ssize(names); ++id) {
            SCOPED_TRACE(names[id]);
            EXPECT_EQ(IdOf(type, names[id]), id);
            EXPECT_EQ(DefinitionOf(type, id).name, names[id]);
        }
    }
}

TEST(PartDefinitions, TheRulesTestTheIDsOfTheirParts) {
    const struct {
        int ruled;
        PartType type;
        int id;
    } cases[] = {
        {part_id::kBooster, PartType::Block, 2},     {part_id::kLongChassis, PartType::Block, 3},
        {part_id::kGlider, PartType::Block, 4},      {part_id::kBasicWheel, PartType::Wheel, 0},
        {part_id::kMediumWheel, PartType::Wheel, 1}, {part_id::kBoatWheel, PartType::Wheel, 3},
        {part_id::kTreads, PartType::Wheel, 5},      {part_id::kSaw, PartType::Weapon, 5},
    };
    // The literal IDs are deliberate: they catch a constant that drifts away from the table.
    for (const auto& c : cases) {
        SCOPED_TRACE(DefinitionOf(c.type, c.id).name);
        EXPECT_EQ(c.ruled, c.id);
    }
    EXPECT_EQ(DefinitionOf(PartType::Wheel, part_id::kTreads).length, 2);
    EXPECT_EQ(DefinitionOf(PartType::Weapon, part_id::kSaw).weaponType, WeaponType::Melee);
}

TEST(PartDefinitions, AnUnknownPartIsRefused) {
    // "Saw" exists, but as a weapon, so names are searched within their type. "Crates" shows that
    // the whole name must match, and the size of the table is the first ID past its end.
    EXPECT_THROW(IdOf(PartType::Block, "Saw"), std::invalid_argument);
    EXPECT_THROW(IdOf(PartType::Block, "Crates"), std::invalid_argument);
    EXPECT_THROW(DefinitionOf(PartType::Block, std::ssize(PartsOf(PartType::Block))), std::out_of_range);
    EXPECT_THROW(DefinitionOf(PartType::Wheel, -1), std::out_of_range);
}

}  // namespace
