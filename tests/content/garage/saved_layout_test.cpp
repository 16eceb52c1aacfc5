/*
 * Layouts are written as saved text, loaded by a restart, and compared with what stands on the
 * vehicle and what lies in the shop. Sound layouts must come back unchanged and facing the right
 * way. Damaged ones must be repaired, with any part that was recognised but not fitted handed to
 * the shop. A second restart shows that the repaired state was saved and that nothing is handed
 * out twice.
 */
#include <gmock/gmock.h>

#include "content/garage/test_garage.h"
#include "foundation/progress/currency.h"
#include "game/garage/cockpit_pane.h"
#include "game/shop/part_registry.h"

namespace {

using test::TestGarage;

constexpr int kWheel = 200;

std::string Text(std::vector<KeyValue> records) {
    return DataHandler::CellData{std::move(records)}.ToJson();
}

// The codes keep the order in which the garage lists its parts, so the expected lists below depend
// on that order as well.
std::vector<int> FittedCodes() {
    std::vector<int> codes;
    for (const auto& part : TestGarage::Fitted()) codes.push_back(DataHandler::GetValue(part));
    return codes;
}

TEST(SavedLayout, TheFirstRunSavesThreeWheelsAndLeavesTheFourthToThePlayer) {
    TestGarage garage({});
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(garage.SavedLayout(),
                  R"({"cellData":[{"positionX":0,"positionY":0,"blockVal":0,"leftVal":200,"rightVal":200,)"
                  R"("frontVal":-1,"topVal":-1},{"positionX":0,"positionY":1,"blockVal":-1,"leftVal":200,)"
                  R"("rightVal":-1,"frontVal":-1,"topVal":-1}]})");
        // The cockpit counts for two and the three wheels for one each. The fourth wheel stays in
        // stock, and the second pass shows that the restart neither adds nor loses one.
        EXPECT_EQ(garage.Vehicle().PartCount(), 5);
        EXPECT_EQ(garage.Owned(kWheel), 1);
        EXPECT_EQ(Currency::Balance(), 500);
        garage.Restart();
    }
}

TEST(SavedLayout, PartsComeBackFacingTheRightWay) {
    TestGarage garage({.level = TestGarage::kLateLevel,
                       .layout = {{.blockVal = 4, .leftVal = 305},
                                  {.positionY = 1, .frontVal = 301},
                                  {.positionX = 1, .blockVal = 104, .topVal = 300},
                                  {.positionX = 1, .positionY = -1, .leftVal = 205, .rightVal = 203}}});
    EXPECT_THAT(garage.Appearance(),
                testing::IsSupersetOf<testing::Matcher<std::string>>(
                    {testing::Eq("203 at (180 -50 -100) facing (0 0 100) size (100 100 100) axle (100 0 0)"),
                     testing::Eq("205 at (20 -50 -100) facing (0 0 100) size (100 100 100) axle (-100 0 0)"),
                     testing::ContainsRegex(R"(300 at \(100 .*facing \(100 0 0\))"),
                     testing::StartsWith("301 at (0 0 200) facing (0 0 100)"),
                     testing::StartsWith("305 at (-100 0 0) facing (0 0 -100)")}));
    // The record at (1, -1) names no block of its own. Its wheels hang on the long block recorded
    // at (1, 0), which reaches into this cell.
    EXPECT_EQ(garage.CellAt(1, -1).right.As<Wheel>()->root, garage.CellAt(1, 0).block);
    EXPECT_EQ(garage.Vehicle().GliderCount(), 2);
    EXPECT_EQ(garage.Vehicle().BoatWheelCount(), 1);
}

/// The codes of the parts in the shop, each as often as it is owned, the basic wheel left out.
std::vector<int> StockedCodes() {
    std::vector<int> codes;
    for (const auto& [type, items] : PartRegistry::Instance->allItemList) {
        for (const auto& item : items) {
            const int code = PartCode(type, item->partID);
            if (type != PartType::Cockpit && code != kWheel)
                codes.insert(codes.end(), item->Inventory(), code);
        }
    }
    return codes;
}

// Stock is cleared before a damaged layout is loaded, so whatever is found afterwards was put
// there by the repair.
void EmptyTheShop() {
    for (const auto& [type, items] : PartRegistry::Instance->allItemList) {
        for (const auto& item : items) {
            if (type != PartType::Cockpit)
                TestGarage::SlotOf(PartCode(type, item->partID)).SetInventoryCount(0);
        }
    }
}

TEST(SavedLayout, ADamagedOneIsRepairedAndWhatCannotBeFittedGoesToTheShop) {
    const KeyValue cockpit{.blockVal = 1, .leftVal = 201};
    const std::vector<int> fallback{2, 200, 200, 200};
    const struct {
        const char* name;
        // The cut at 168 characters leaves only the 20 of the wheel's 201, so blocks 100 and 103
        // and weapon 300 are recovered but that wheel is not. Position 108 lies just before the
        // closing brace of the cockpit's record, and it is filled before position 13 because the
        // earlier insertion would shift it. The code inside the note is text and must not yield a
        // part.
        std::string text;
        std::vector<int> fitted;
        std::vector<int> returned;  ///< In the order of their codes.
        // Repair brings the wheels up to four. A fitted 201 leaves three basic wheels to add,
        // while a 201 and a returned 202 leave two. Codes that are unknown or stand on a side that
        // does not take them return nothing.
        int spareWheels;
    } cases[] = {
        {"not JSON", "{\"cellData\":[{", fallback, {}, 1},
        {"no list", "[7]", fallback, {}, 1},
        {"no cockpit", Text({{.blockVal = 100}}), fallback, {100}, 1},
        {"unknown cockpit", Text({{.blockVal = 6}}), fallback, {}, 1},
        {"cut short",
         Text({{.blockVal = 100, .topVal = 300}, {0, 1, 103, 201}}).substr(0, 168),
         fallback,
         {100, 103, 300},
         1},
        {"bad record, and a note that looks like one",
         Text({cockpit})
             .insert(108, R"(,"note":"{\"blockVal\":100}")")
             .insert(13, "null,{\"positionX\":\"a\",\"blockVal\":104},"),
         {1, 201},
         {104},
         3},
        {"unknown codes", Text({cockpit, {0, -1, 177}, {0, 1, -1, 299, 100, 300, 301}}), {1, 201}, {}, 3},
        {"overlaps",
         Text({{0, 1, 100}, cockpit, {0, 2, 103}, {0, 0, 0, 202}, {0, -1, 100}}),
         {1, 201, 100},
         {100, 103, 202},
         2},
        {"adrift",
         Text({cockpit, {3, 3, -1, 200, 305, 301, 300}, {0, 1, -1, -1, -1, -1, 300}}),
         {1, 201},
         {300, 300, 301, 305},
         3},
    };
    TestGarage garage({.level = TestGarage::kLateLevel});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One garage serves all the cases, so the level and the stock are set afresh before each
        // layout is loaded.
        CockpitPane::SetUpgradeLevel(4);
        EmptyTheShop();
        garage.RestartWithLayout(c.text);
        EXPECT_EQ(FittedCodes(), c.fitted);
        EXPECT_EQ(StockedCodes(), c.returned);
        EXPECT_EQ(garage.Owned(kWheel), c.spareWheels);
        // The text in the save must already have been replaced, or the next restart would repair
        // the same damage and return the parts again.
        EXPECT_NE(garage.SavedLayout(), c.text);

        garage.Restart();
        EXPECT_EQ(FittedCodes(), c.fitted);
        EXPECT_EQ(StockedCodes(), c.returned);
    }
}

TEST(SavedLayout, AnUpgradeLevelOutOfRangeIsClamped) {
    TestGarage garage({.level = TestGarage::kLateLevel});
    // Below the range the lowest cockpit is expected, so -3 gives 0. Above it the highest is
    // expected, so 99 gives 5.
    for (const auto& [saved, cockpit] : {std::pair(-3, 0), std::pair(99, 5)}) {
        CockpitPane::SetUpgradeLevel(saved);
        garage.RestartWithLayout("");
        EXPECT_EQ(garage.Vehicle().cockpit->ID, cockpit);
    }
}

}  // namespace
