/*
 * Plays the tutorial lessons by touch, each from a save that is written straight into the
 * preferences. Lesson stores the level, vehicle and coins and then restarts the game, so that it
 * loads them as it would after a real quit. The tests follow the hints of the hand, compare the
 * saved vehicle with the expected one as text, and check that the race can be launched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/project.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "foundation/progress/currency.h"
#include "foundation/progress/level_loader.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/base_rotator.h"
#include "game/garage/drag_handler.h"
#include "game/garage/slot.h"
#include "game/garage/tabs.h"
#include "game/race/car_controller.h"
#include "game/tutorials/wheel_lesson.h"
#include "playthrough/pupil.h"
#include "support/test_engine.h"

namespace {

constexpr int kNone = -1;
constexpr int kBasic = 200;
constexpr int kMedium = 201;
constexpr int kCrate = 100;
constexpr int kGun = 300;

/// The part codes of a vehicle that is one cell wide.
struct Vehicle {
    std::array<int, 2> front{kBasic, kBasic};  ///< Left and right.
    std::array<int, 2> middle{kBasic, kBasic};
    std::array<int, 2> rear{kNone, kNone};
    int top = kNone;
    int block = kNone;
    int cockpit = 0;

    // The lesson test compares this with the game's own save as a string, so the order of cells
    // and fields matters as much as the values. The cockpit's cell comes first, then the front one
    // at y 1, and the one at y -1 only if there is a block. Without that block, `rear` is not
    // written at all.
    std::string Saved() const {
        const auto cell = [](int y, int body, std::array<int, 2> sides, int weapon) {
            return fmt::format(
                R"({{"positionX":0,"positionY":{},"blockVal":{},"leftVal":{},"rightVal":{},"frontVal":-1,"topVal":{}}})",
                y, body, sides[0], sides[1], weapon);
        };
        return fmt::format(R"({{"cellData":[{},{}{}]}})", cell(0, cockpit, middle, top),
                           cell(1, kNone, front, kNone),
                           block == kNone ? "" : "," + cell(-1, block, rear, kNone));
    }
};

// Three wheels: the front right one is missing, and the first lesson's save has one spare to put
// there.
const Vehicle kThreeWheeler{.front = {kBasic, kNone}};
const Vehicle kArmed{.top = kGun};
const Vehicle kWithBlock{.top = kGun, .block = kCrate};

// The middle cell gives up its wheels, and the rear pair sits on the crate's cell, which makes the
// vehicle one cell longer between its axles.
Vehicle Stretched(std::array<int, 2> front, int cockpit = 0) {
    return {front, {kNone, kNone}, {kBasic, kBasic}, kGun, kCrate, cockpit};
}

struct Save {
    int level;
    Vehicle vehicle;
    int coins = 1000;
    bool launchedBefore = false;
    int spareWheels = 0;
};

class Lesson {
public:
    explicit Lesson(const Save& save) {
        // Levels count from 1 in these tests, so level 1 is stored as 0.
        LevelLoader::SetLevelData(save.level - 1);
        engine::Prefs().SetString("CellData", save.vehicle.Saved());
        engine::Prefs().SetInt(Currency::BALANCE, save.coins);
        engine::Prefs().SetInt("Part_Wheel_0_Inventory", save.spareWheels);
        if (save.launchedBefore) engine::Prefs().SetInt("inventory_return", 1);
        // Comes last, since the game must start with all the preferences above in place.
        QuitAndResume();
    }

    void QuitAndResume() {
        game.Restart();
        hand.WaitFor("the build screen", [] { return bool(AssembleManager::Instance); });
        hand.Wait(0.5f);
    }

    bool Launches() {
        hand.Tap(AssembleManager::Instance->assembleCanvas->startButton->Owner());
        // Read right after the tap, so the race has to begin within the frames that the tap itself
        // plays.
        return CarController::Instance->raceInitialized;
    }

    test::TestEngine game{{.project = content::MakeProject(), .services = content::MakeLocalServices()}};
    // Declared after `game`, whose input it takes. The lambda holds `this`, so a Lesson must stay
    // where it was built.
    playthrough::Hand hand{game.Input(), [this] { game.Step(); }};
};

bool EverythingIsUnlocked() {
    const AssembleManager& garage = *AssembleManager::Instance;
    // True for an empty list too, so a screen without slots or loose parts would count as
    // unlocked.
    const auto all = [](const auto& things, auto test) { return std::ranges::all_of(things, test); };
    return garage.assembleCanvas->startButton->Owner().IsActive() && garage.dragHandler->enableDisassemble &&
           engine::FindFirst<BaseRotator>()->interactable &&
           all(*Tab::Tabs::buttons, [](auto tab) { return tab->interactable; }) &&
           all(engine::FindAll<Slot>(),
               [](auto slot) { return slot->interactable && slot->purchaseButton->IsEnabled(); }) &&
           all(engine::FindAll<Part>(), [](auto part) { return !part->locked; });
}

TEST(SlowLessons, DoingWhatTheHandShowsBuildsTheVehicleWheneverTheGameIsQuit) {
    const struct {
        Save save;
        int hints;
        Vehicle built;
    } cases[] = {
        {{1, kThreeWheeler, 0, false, 1}, 1, {}},
        {{2, {}}, 3, kArmed},
        {{3, kArmed}, 2, kWithBlock},
        {{4, kWithBlock}, 3, Stretched({kBasic, kBasic})},
        {{4, Stretched({kBasic, kBasic}), 1000, true}, 7, Stretched({kMedium, kMedium})},
        {{7, Stretched({kMedium, kMedium})}, 1, Stretched({kMedium, kMedium}, 1)},
    };
    for (const auto& c : cases) {
        // Quits at each point of the lesson, before the first hint and after the last included: 3
        // hints make 4 runs, and the six cases 23 in all.
        for (int quitAfter = 0; quitAfter <= c.hints; ++quitAfter) {
            SCOPED_TRACE(
                fmt::format("level {}, quit after {} of {} hints", c.save.level, quitAfter, c.hints));
            Lesson lesson(c.save);
            // Fails if the lesson runs out of hints before the number that the case gives.
            for (int hint = 0; hint < quitAfter; ++hint) ASSERT_TRUE(playthrough::FollowHint(lesson.hand));
            // The start button stays hidden until the last hint has been followed.
            EXPECT_EQ(AssembleManager::Instance->assembleCanvas->startButton->Owner().IsActive(),
                      quitAfter == c.hints);

            // The game ends with the finger down, and a part in the hand if the hint is a drag.
            const auto handler = engine::FindFirst<TutorialHandler>();
            if (handler && handler->drag->Owner().IsActive()) lesson.hand.Press(handler->ShownStroke().start);
            lesson.QuitAndResume();

            // Follows whatever is left after the restart. The result must be the same vehicle
            // wherever the lesson was broken off, with no part lost or fitted twice.
            playthrough::FollowLesson(lesson.hand);
            EXPECT_EQ(engine::Prefs().GetString("CellData"), c.built.Saved());
            // Only the fifth case sets launchedBefore, so only there must the key exist.
            EXPECT_EQ(engine::Prefs().Has(Tutorial_Level4::kLearnedKey), c.save.launchedBefore);
            EXPECT_TRUE(lesson.Launches());
        }
    }
}

TEST(Lessons, OneThatCannotBePaidForOrFinishedUnlocksEverything) {
    const std::pair<const char*, Save> cases[] = {
        {"no coins for a gun", {2, {}, 0}},
        {"no coins for a block", {3, kArmed, 0}},
        {"no block to move the wheels to", {4, kArmed}},
        {"no coins for medium wheels", {4, Stretched({kBasic, kBasic}), 0, true}},
        {"no coins for the upgrade", {7, kWithBlock, 0}},
        {"the gun's lesson, on the second loop", {12, {}}},
    };
    for (const auto& [reason, save] : cases) {
        SCOPED_TRACE(reason);
        Lesson lesson(save);
        // Checked straight after the restart, with no hint followed, since none of these saves can
        // complete its lesson.
        EXPECT_TRUE(EverythingIsUnlocked());
        EXPECT_TRUE(lesson.Launches());
    }
}

TEST(Lessons, TheHandPointsAtStartAndThenShowsHowToSteer) {
    // The default vehicle already has its four wheels, so there is nothing to build and the hand
    // goes straight to the start button.
    Lesson lesson({1, {}});
    const auto handler = engine::FindFirst<TutorialHandler>();
    lesson.hand.Tap(glm::vec2(handler->tap->Position()));
    EXPECT_TRUE(CarController::Instance->raceInitialized);
    EXPECT_FALSE(handler->tap->Owner().IsActive());
    // The steering hint must be there 0.6 s after the tap's hand has gone, and the whole handler
    // must be gone 2 s later.
    lesson.hand.Wait(0.6f);
    EXPECT_TRUE(handler->control->Owner().IsActive());
    lesson.hand.Wait(2.0f);
    EXPECT_FALSE(handler->Owner().IsActive());
}

}  // namespace
