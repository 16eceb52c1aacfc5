/*
 * A simulated player buys, fits, moves and returns parts in the garage, and the tests compare the
 * vehicle, the stock, the coins and the panels on screen. Most tests begin with a late level and
 * plenty of coins, act through the test garage's pointer gestures, and read the result from the
 * cells, the counter or the appearance of the fitted parts. Restarts in between show that the
 * result was saved. At the end a seeded random player does the same for thousands of steps, while
 * its own books are compared with the game's after each one.
 */
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "content/garage/full_vehicle_hint.h"
#include "content/garage/part_catalogue.h"
#include "content/garage/test_garage.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/progress/currency.h"
#include "game/flow/level_manager.h"
#include "game/garage/base_rotator.h"
#include "game/garage/build_panels.h"
#include "game/garage/cockpit_pane.h"
#include "game/garage/target_handler.h"
#include "modules/hud/bar_ui.h"
#include "support/journal.h"
#include "support/widget_presses.h"

namespace {

using test::TestGarage;
using testing::Contains;

constexpr int kCrate = 100;
constexpr int kWheel = 200;
constexpr int kArmour = 101;
constexpr int kMediumWheel = 201;
constexpr int kGun = 300;
constexpr int kRam = 301;
constexpr int kRich = 1'000'000;

// The level is late and the balance large so that neither locks nor prices stand in the way of a
// test about building.
test::SavedGame LateGame() {
    return {.level = TestGarage::kLateLevel, .balance = kRich, .layout = test::FirstVehicle()};
}

float BaseYaw() {
    return engine::FindFirst<BaseRotator>()->GetTransform().Euler().y;
}

void Upgrade(TestGarage& garage) {
    garage.OpenTab(PartType::Cockpit);
    test::Click(garage.game, "Upgrade");
}

TEST(Building, APlayerBuildsAVehicleThatIsThereAfterARestart) {
    TestGarage garage(LateGame());
    garage.BuyAndFit(kCrate, {0, -1});
    garage.BuyAndFit(kGun, {0, 0});
    garage.BuyAndFit(kRam, {0, 1});
    // The first vehicle fills six places, two for the cockpit and four for its wheels. Crate, gun
    // and ram take one each, which makes nine of ten.
    EXPECT_EQ(garage.Screen().blockCounterText->text, "9/10");
    // The health shown is that of the cockpit and the crate alone. Wheels and weapons add nothing
    // to it.
    EXPECT_EQ(garage.Screen().statPanel->healthBar->ValueTarget(),
              content::Catalogue().Of(PartType::Cockpit).parts[0].health +
                  content::Catalogue().Of(PartType::Block).parts[0].health);

    garage.PickUp(*garage.CellAt(0, 0).right);
    garage.DropAt({0, -1}, kRightSide);
    EXPECT_FALSE(garage.CellAt(0, 0).right);
    // A wheel's root is the block it hangs on, so moving the wheel to the crate's cell must change
    // the root as well.
    EXPECT_EQ(garage.CellAt(0, -1).right.As<Wheel>()->root, garage.CellAt(0, -1).block);

    // The long sideways drag turns the base about half way round, which brings the left side to
    // the front for the next pick.
    garage.game.Drag({980, 1500}, {96, 1500}, 20);
    garage.game.Run(1.0f);
    EXPECT_NEAR(BaseYaw(), 180.0f, 20.0f);
    const int spareWheels = garage.Owned(kWheel);
    garage.PickUp(*garage.CellAt(0, 1).left);
    garage.ReleaseAt(TestGarage::kOverShop);
    EXPECT_EQ(garage.Owned(kWheel), spareWheels + 1);
    garage.BuyAndFit(kMediumWheel, {0, 1}, kLeftSide);

    const float drive = garage.Screen().statPanel->speedBar->ValueTarget();
    // The upgrade replaces the cockpit under a built vehicle. Capacity grows from 10 to 13 while
    // the nine places stay filled, and the wheel that hung on the old cockpit must now hang on the
    // new one.
    Upgrade(garage);
    EXPECT_EQ(garage.Screen().blockCounterText->text, "9/13");
    EXPECT_GT(garage.Screen().statPanel->speedBar->ValueTarget(), drive);
    EXPECT_EQ(garage.CellAt(0, 1).left.As<Wheel>()->root.Get(), garage.Vehicle().cockpit.Get());

    const auto built = garage.Appearance();
    // Eight parts fill nine places, because the cockpit is one part that counts for two.
    EXPECT_EQ(built.size(), 8u);
    garage.Restart();
    EXPECT_EQ(garage.Appearance(), built);
    EXPECT_EQ(garage.Vehicle().cockpit->ID, 1);

    LevelManager::Instance->LevelFailed();
    garage.game.Step();
    EXPECT_THAT(test::ReadJournal("design"), Contains(testing::HasSubstr("Failed Block Count:9:21")));
}

TEST(Building, APartThatFindsNoPlaceGoesBackWhereItCameFrom) {
    TestGarage garage(LateGame());
    const auto before = garage.Appearance();
    const int spare = garage.Owned(kWheel);

    garage.TakeFromShop(kWheel);
    // Stock goes down as soon as the part is in the hand, not when it is fitted, so a release in
    // empty space has to add it again. The Start button is hidden for as long as the part is held.
    EXPECT_EQ(garage.Owned(kWheel), spare - 1);
    EXPECT_FALSE(garage.Screen().startButton->Owner().IsActive());
    garage.ReleaseAt(TestGarage::kEmptySpace);
    EXPECT_EQ(garage.Owned(kWheel), spare);
    EXPECT_TRUE(garage.Screen().startButton->Owner().IsActive());

    garage.PickUp(*garage.CellAt(0, 0).right);
    ASSERT_TRUE(garage.Hand().selectedPart);
    garage.ReleaseAt(TestGarage::kEmptySpace);
    // With returns to the shop switched off, a part released over the shop must go back to its
    // cell, just as it does in empty space.
    garage.Hand().enableInventoryReturn = false;
    garage.PickUp(*garage.CellAt(0, 0).right);
    garage.ReleaseAt(TestGarage::kOverShop);

    EXPECT_EQ(garage.Appearance(), before);
    EXPECT_EQ(garage.Fitted().size(), before.size());
    EXPECT_EQ(BaseYaw(), 0.0f);
}

TEST(Building, QuittingInMidDragLosesNothing) {
    TestGarage garage(LateGame());
    garage.Buy(kCrate);
    garage.TakeFromShop(kCrate);
    garage.game.Step(5);
    // At this moment the crate is neither in stock nor on the vehicle. The restart must bring it
    // back from what was saved during the drag.
    ASSERT_EQ(garage.Owned(kCrate), 0);
    garage.Restart();
    EXPECT_EQ(garage.Owned(kCrate), 1);
}

TEST(Building, MovingABlockReturnsWhatItCarriedAndWhatItCutOff) {
    // The crate at -1 carries a wheel and joins the block at -2, with its gun, to the cockpit. The
    // six places are two for the cockpit and one each for the crate, wheel, second block and gun.
    test::SavedGame save = LateGame();
    save.layout = {{.blockVal = 1},
                   {.positionY = -1, .blockVal = kCrate, .leftVal = kMediumWheel},
                   {.positionY = -2, .blockVal = 101, .topVal = kGun}};
    TestGarage garage(save);
    const engine::Ref<Part> bridge = garage.CellAt(0, -1).block;

    garage.PickUp(*bridge);
    // Putting the bridge back in its own place must restore what it carried and what hung behind
    // it, so all six places are filled again.
    garage.DropAt({0, -1});
    EXPECT_EQ(garage.Vehicle().PartCount(), 6);

    garage.PickUp(*bridge);
    garage.DropAt({0, 2});
    EXPECT_EQ(garage.CellAt(0, 2).block, bridge);
    // At its new place the crate stands alone beside the cockpit, which leaves 2 + 1 = 3 places
    // filled. Wheel, block and gun each go to the shop.
    EXPECT_EQ(garage.Vehicle().PartCount(), 3);
    for (const int code : {kMediumWheel, 101, kGun}) EXPECT_EQ(garage.Owned(code), 1) << code;
}

TEST(Building, ALongBlockMayOverfillTheVehicleWhichThenOffersNoPlaces) {
    test::SavedGame save = LateGame();
    save.layout.front().topVal = kGun;
    save.layout.push_back({.positionY = 2, .blockVal = kCrate, .topVal = kGun});
    TestGarage garage(save);
    // Nine of ten places are filled and this block takes two. One free place is enough for it to
    // be accepted, hence 11/10.
    garage.BuyAndFit(103, {0, -1});
    EXPECT_EQ(garage.Screen().blockCounterText->text, "11/10");

    const auto message = garage.Screen().blockCounter->message;
    garage.TakeFromShop(kWheel);
    // An overfull vehicle offers no targets at all. The message takes their place and goes away by
    // itself within two seconds.
    EXPECT_TRUE(garage.Vehicle().targets.empty());
    EXPECT_TRUE(message->IsActive());
    garage.game.Run(2.0f);
    EXPECT_FALSE(message->IsActive());
}

TEST(Building, ThePlaceThatWouldTakeTheDraggedPartLightsUpAlone) {
    TestGarage garage(LateGame());
    garage.Buy(kCrate);
    garage.TakeFromShop(kCrate);
    const auto markers = garage.Vehicle().targets;
    ASSERT_GE(markers.size(), 2u);
    const auto colourOf = [](const Target& marker) {
        return marker.Owner().GetInChildren<engine::MeshRenderer>()->SharedMaterial()->BaseColor();
    };
    const Target& aimed = *markers.back();
    const glm::vec3 middle = aimed.Owner().Get<engine::Collider>()->WorldBounds().Centre();
    // The held part is placed customizationOffset away from the pointer. Subtracting that distance
    // brings the part, rather than the pointer, over the middle of the marker.
    garage.game.MoveTo(glm::vec2(engine::Camera::Main()->WorldToScreen(middle)) -
                           glm::vec2(0.0f, garage.Hand().customizationOffset),
                       4);
    garage.game.Step();
    for (const auto& marker : markers) {
        EXPECT_EQ(garage.Hand().WouldFit(marker->GetTransform()), marker == markers.back());
        if (marker != markers.back()) {
            EXPECT_NE(colourOf(*marker), colourOf(aimed));
        }
    }
    const glm::ivec2 place = aimed.location;
    garage.game.Release();
    // A code is a hundred times the part's type plus its ID, so 201 has the ID 1 and the crate's
    // 100 has the ID 0.
    EXPECT_EQ(garage.CellAt(place.x, place.y).block->ID, kCrate % 100);
}

TEST(Building, TheFullVehicleMessageAdvisesOnlyWhatCanBeDone) {
    using content::FullVehicleHint;
    const struct {
        int level;
        int balance;
        int code;
        std::string_view advice;
    } cases[] = {
        {3, kRich, kCrate, FullVehicleHint::kFull},    // Nothing can be returned, nor a cockpit bought.
        {6, kRich, kWheel, FullVehicleHint::kReturn},  // The cockpits are not for sale yet.
        {8, kRich, kWheel, FullVehicleHint::kUpgrade},
        {8, 0, kWheel, FullVehicleHint::kReturn},  // Not for the coins at hand.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("level {}, {} coins", c.level, c.balance));
        // Gun, crate, gun and crate on top of the first vehicle's six places make exactly ten. The
        // part to be dragged is already in the inventory, so no coins are needed to take it.
        std::vector<KeyValue> full = test::FirstVehicle();
        full.front().topVal = kGun;
        full.push_back({.positionY = 2, .blockVal = kCrate, .topVal = kGun});
        full.push_back({.positionY = -1, .blockVal = kCrate});
        TestGarage garage(
            {.level = c.level, .balance = c.balance, .layout = full, .inventory = {{c.code, 1}}});
        ASSERT_EQ(garage.Screen().blockCounterText->text, "10/10");

        garage.TakeFromShop(c.code);
        const auto message = garage.Screen().blockCounter->message;
        ASSERT_TRUE(message->IsActive());
        EXPECT_EQ(message->GetInChildren<engine::Label>()->text, c.advice);
        garage.game.Release();
    }
}

TEST(Building, EachCockpitAndWheelFillsMoreOfThePowerBarAndTheBestNearlyAll) {
    constexpr int kRacingWheel = 204;
    constexpr int kLastCockpit = 5;
    constexpr float kVisibleStep = 0.03f;  // Of the bar's length.
    TestGarage garage(LateGame());
    const auto shown = [&] { return garage.Screen().statPanel->speedBar->barImage->fillAmount; };
    // Every cell gets the same wheel on both sides and the cockpit alone is exchanged, so two
    // results differ only by what was passed in.
    const auto buildOn = [&](int cockpit, int wheel) {
        std::vector<KeyValue> layout = test::FirstVehicle();
        layout.front().blockVal = cockpit;
        for (KeyValue& cell : layout) cell.leftVal = cell.rightVal = wheel;
        garage.RestartWithLayout(DataHandler::CellData{layout}.ToJson());
        return shown();
    };

    float previous = buildOn(0, kWheel);
    EXPECT_GT(previous, 0.2f);
    garage.BuyAndFit(kArmour, {0, -1});
    const float armoured = shown();
    // Armour must lower the bar by a step that can be seen, and one more wheel must raise it by
    // such a step again.
    EXPECT_LT(armoured, previous - kVisibleStep);
    garage.BuyAndFit(kWheel, {0, -1}, kRightSide);
    EXPECT_GT(shown(), armoured + kVisibleStep);
    for (int cockpit = 1; cockpit <= kLastCockpit; ++cockpit) {
        SCOPED_TRACE(fmt::format("cockpit {}", cockpit));
        const float now = buildOn(cockpit, kWheel);
        EXPECT_GT(now, previous + kVisibleStep);
        previous = now;
    }
    // The best pair has to come near the end of the bar without running over it, otherwise the
    // differences near the top would no longer show.
    const float best = buildOn(kLastCockpit, kRacingWheel);
    EXPECT_GT(best, 0.85f);
    EXPECT_LE(best, 1.0f);
}

/// Plays at random, and keeps its own books of what it has bought.
class Tinkerer {
public:
    // The books open with the stock that the registry gives at the start. The garage member is
    // declared before the others, so the registry exists by the time this body reads it. Cockpits
    // are left out, as they are never in stock.
    explicit Tinkerer(unsigned seed) : random(seed) {
        for (const PartType type : {PartType::Block, PartType::Wheel, PartType::Weapon}) {
            for (const auto& item : PartRegistry::Instance->allItemList.at(type)) {
                possessed[PartCode(type, item->partID)] = item->startInventory;
            }
        }
    }

    // Of a hundred rolls, 45 fit a part, 25 move one, 27 drag between random points, 2 upgrade and
    // 1 restarts in mid drag. The upgrade and the restart are rare because one is soon used up and
    // the other is slow.
    void Act() {
        const int roll = Below(100);
        if (roll < 45) return FitSomething();
        if (roll < 70) return MoveSomething();
        if (roll < 97) return garage.game.Drag(AnywhereButStart(), AnywhereButStart(), 2);
        if (roll < 99) return Upgrade();
        RestartInMidDrag();
    }

    void CheckBooks() {
        const std::vector<std::string> lines = garage.game.Lines(engine::log::Level::Info);
        // linesRead is kept from call to call, so a purchase is booked once even though the log is
        // read from the beginning each time.
        for (; linesRead < lines.size(); ++linesRead) Book(lines[linesRead]);
        ASSERT_EQ(Currency::Balance(), kRich - spent);

        std::map<int, int> found;
        int size = 0;
        for (const auto& part : garage.Fitted()) {
            size += part->type == PartType::Wheel ? 1 : part->length;
            if (part->type != PartType::Cockpit) ++found[DataHandler::GetValue(part)];
        }
        // For each code, fitted and stocked parts together must equal those possessed: three
        // wheels on the vehicle and one in the shop answer for four. A code that is not fitted
        // counts as zero.
        for (const auto& [code, count] : possessed)
            ASSERT_EQ(found[code] + garage.Owned(code), count) << code;
        ASSERT_EQ(garage.Vehicle().PartCount(), size);
        ASSERT_EQ(garage.Appearance().size(), garage.Fitted().size());
        ASSERT_EQ(Validation::ValidateParts(garage.Vehicle().cells).disconnected.Count(), 0);
        largest = std::max(largest, size);
    }

    int largest = 0;

private:
    // The limit must be above zero, as it is the divisor. Drop therefore looks for an empty list
    // of markers before it draws one.
    int Below(std::size_t limit) { return static_cast<int>(random() % limit); }
    int AnyCode() { return std::next(possessed.begin(), Below(possessed.size()))->first; }

    /// Below the tabs or above the Start button, and clear of the banner.
    glm::vec2 AnywhereButStart() {
        // The height falls in 130 to 649 or in 880 to 1679, which leaves out the band between.
        return {Below(1080), Below(2) == 0 ? 130 + Below(520) : 880 + Below(800)};
    }

    void Book(const std::string& line) {
        for (const auto& [type, items] : PartRegistry::Instance->allItemList) {
            for (const auto& item : items) {
                // The title is looked up with a colon on both sides, so a title contained in a
                // longer one does not match. Cockpits cost coins but add nothing to the parts
                // possessed.
                if (!line.starts_with("<color=#00FF00>Purchase") ||
                    line.find(':' + item->title + ':') == line.npos)
                    continue;
                spent += item->price;
                if (type != PartType::Cockpit) ++possessed[PartCode(type, item->partID)];
            }
        }
    }

    void Drop() {
        const auto& markers = garage.Vehicle().targets;
        const bool full = garage.Vehicle().PartCount() >= garage.Vehicle().cockpitCapacity;
        if (markers.empty() || Below(10) == 0) {
            // Without a marker, or once in ten times, the part is let go elsewhere. On a full
            // vehicle it goes to the shop, which makes room for later steps.
            garage.ReleaseAt(full ? TestGarage::kOverShop : AnywhereButStart());
        } else {
            garage.DropOn(*markers[Below(markers.size())]);
        }
    }

    void FitSomething() {
        const int code = AnyCode();
        if (garage.Owned(code) == 0) garage.Buy(code);
        garage.TakeFromShop(code);
        Drop();
    }

    void MoveSomething() {
        const auto parts = garage.Fitted();
        garage.PickUp(*parts[Below(parts.size())]);
        if (garage.Hand().selectedPart) return Drop();
        // The pick may leave the hand empty. The pointer is still down then and must be released
        // before the next step.
        garage.ReleaseAt(TestGarage::kEmptySpace);
    }

    void Upgrade() {
        // The leading colons are needed, because this member hides the free function of the same
        // name that does the upgrade.
        if (CockpitPane::UpgradeLevel() <= CockpitPane::maxUpgradeLevel) ::Upgrade(garage);
    }

    void RestartInMidDrag() {
        const auto before = garage.Appearance();
        garage.TakeFromShop(AnyCode());
        garage.Restart();
        // The pointer was pressed before the restart, so it has to be released in the new game.
        // That release must not change the vehicle.
        garage.game.Release();
        EXPECT_EQ(garage.Appearance(), before);
    }

    TestGarage garage{{.level = TestGarage::kLateLevel, .balance = kRich}};
    std::mt19937 random;
    std::map<int, int> possessed;
    int spent = 0;
    std::size_t linesRead = 0;
};

TEST(SlowBuilding, PartsAndCoinsAddUpWhateverThePlayerDoes) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        Tinkerer player(seed);
        // The loop ends at the first failure, since an ASSERT in CheckBooks leaves only that
        // method, and the trace then names the seed and step to repeat.
        for (int step = 0; step < 1500 && !HasFailure(); ++step) {
            SCOPED_TRACE(fmt::format("seed {}, step {}", seed, step));
            player.Act();
            player.CheckBooks();
        }
        // Books would also balance for a player who never got a part fitted. A size of 25 at some
        // point shows that building really took place.
        EXPECT_GE(player.largest, 25);
    }
}

}  // namespace
