/*
 * Plays whole races on small tracks and checks how they end, what they pay and how a vehicle loses
 * its parts. A test builds a TestRace, which stops on the build screen, then starts it and steps
 * the game until a condition holds or time runs out. What happened is read from the race's list of
 * ends, the health pool, the garage's part lists and the journal. The KnockOff tests damage chosen
 * blocks directly, so that the outcome does not hang on how a crash goes.
 */
#include <gmock/gmock.h>

#include "content/race/test_race.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "foundation/progress/currency.h"
#include "game/flow/level_manager.h"
#include "game/flow/result_panels.h"
#include "game/flow/ui_handler.h"
#include "game/garage/assemble_canvas.h"
#include "game/race/damage_physics.h"
#include "game/race/player_effects_controller.h"
#include "game/vehicle/health_block.h"
#include "game/vehicle/health_block_master.h"
#include "modules/hud/floaty_text.h"
#include "support/journal.h"

namespace test {
namespace {

using Kind = content::Thing::Kind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

HealthBlock& HealthOf(const Part& part) {
    return *part.Owner().Get<HealthBlock>();
}

void Wreck(const Part& part) {
    // The damage equals the health that is left, so the block breaks with nothing over to spread
    // to the others.
    HealthOf(part).TakeDamage(HealthOf(part).health);
}

/// Lists the parts as they fall, by their codes.
struct FallOrder {
    FallOrder() {
        for (const auto& part : TestRace::Car().Owner().GetAllInChildren<Part>()) {
            // The sum follows the numbering of PartCode: type 2 with ID 1 gives 201, kMedium. The
            // handler keeps a pointer to this object, which must therefore stay where it is while
            // parts can fall.
            part->OnPartKnockedOffEvent.Add(
                [this, part] { codes.push_back(int(part->type) * 100 + part->ID); });
        }
    }
    std::vector<int> codes;
};

TEST(RaceFlow, ThreeWheelsDoNotStart) {
    TestRace race(Buggy(), StraightTrack(100));
    race.Garage().Remove(*race.Garage().wheels.back());
    race.PressStart();
    EXPECT_FALSE(race.Car().raceInitialized);
    EXPECT_TRUE(race.Garage().assembleCanvas->wheelPrompt->IsActive());
    EXPECT_THAT(ReadJournal("design"), IsEmpty());
}

TEST(RaceFlow, AVehicleFollowsTheBendsToTheFinishAndIsPaidOnce) {
    TestRace race(Buggy(),
                  {.points = {{{0, 0, 0}}, {{0, 0, 40}}, {{12, 3, 90}}, {{40, 1, 130}}, {{50, 0, 180}}}});
    const int balance = Currency::Balance();
    race.Go();
    ASSERT_TRUE(race.game.RunUntil([&] { return !race.ends.empty(); }, 15.0f));
    EXPECT_NEAR(race.Car().Progress, 1.0f, 0.03f);
    // Running on past the end gives a second end, or a second payment, time to show up.
    race.game.Run(2.0f);
    EXPECT_THAT(race.ends, ElementsAre(true));
    EXPECT_EQ(race.Car().healthBlockMaster->healthPercentage(), 1.0f);
    EXPECT_EQ(Currency::Balance(), balance + 100);
    EXPECT_THAT(ReadJournal("design"), Contains("Start Block Count:6:11"));
}

TEST(RaceFlow, ACrashHurtsOnceAndShowsAndAStuckVehicleIsOfferedARestart) {
    TestRace race(Buggy(), StraightTrack(200, {{.kind = Kind::Block, .at = 50, .width = 16}}));
    race.Go();
    const HealthBlockMaster& pool = *race.Car().healthBlockMaster;
    ASSERT_TRUE(race.game.RunUntil([&] { return pool.currentHealth < pool.maxHealth; }));
    EXPECT_TRUE(engine::FindObject("Spark"));
    race.game.Run(0.5f);
    // A loss is held back briefly before its number appears, hence the half second. A single
    // number equal to the pool's whole loss shows that the crash hurt once, although the vehicle
    // keeps pushing against the block.
    const auto numbers = engine::FindAll<TROV::FloatyText>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->text->text, fmt::format("{:.0f}", pool.currentHealth - pool.maxHealth));

    const engine::SceneObject& offer = LevelManager::Instance->UI->restartPanel->Owner();
    EXPECT_FALSE(offer.IsActive());
    race.game.Run(2.0f);
    EXPECT_TRUE(offer.IsActive());
}

TEST(RaceFlow, TheStuckOfferWaitsForTheFirstPressAndGoesWithTheFailure) {
    TestRace race(Buggy(), StraightTrack(200, {{.kind = Kind::Block, .at = 50, .width = 16}}));
    const engine::SceneObject& offer = LevelManager::Instance->UI->restartPanel->Owner();
    race.PressStart();
    // This wait is longer than the two and a half seconds after which the test above finds the
    // offer, so what is lacking here is the press and not time.
    race.game.Run(4.0f);
    EXPECT_FALSE(offer.IsActive()) << "a vehicle that has not set off is not stuck";

    race.game.Press(TestRace::kGrip);
    ASSERT_TRUE(race.game.RunUntil([&] { return offer.IsActive(); }, 10.0f));
    HealthBlockMaster& pool = *race.Car().healthBlockMaster;
    pool.TakeDamage(pool.currentHealth);
    // No frame runs between the blow and this check, so the end is reported from within
    // TakeDamage. The failure panel follows later.
    EXPECT_THAT(race.ends, ElementsAre(false));
    const engine::SceneObject& failure = LevelManager::Instance->UI->failureHandler->Owner();
    ASSERT_TRUE(race.game.RunUntil([&] { return failure.IsActive(); }, 2.0f));
    EXPECT_FALSE(offer.IsActive());
}

TEST(RaceFlow, FailsWhenTheHealthIsGone) {
    TestRace race(Buggy(), StraightTrack(400, {{.kind = Kind::DamageZone, .at = 170, .length = 300}}));
    const int balance = Currency::Balance();
    race.Go();
    ASSERT_TRUE(race.game.RunUntil([&] { return !race.ends.empty(); }));
    EXPECT_THAT(race.ends, ElementsAre(false));
    EXPECT_TRUE(race.Car().healthBlockMaster->isDead());
    EXPECT_EQ(Currency::Balance(), balance);
}

TEST(RaceFlow, BrushingADamageZoneCostsAtMostAQuarterOfTheHealthInHalfASecondAndNoPart) {
    // As weak as any vehicle that the play-through brings to a level with a damage zone, with the crate that
    // holds its rear wheels behind the cockpit.
    const Vehicle vehicle{"runabout",
                          {{0, 0, 1}, {0, 1, kNone, kBasic, kBasic}, {0, -1, kCrate, kBasic, kBasic}}};
    // Its right wheels run half a unit inside the zone's left edge, all along it.
    TestRace race(
        vehicle, StraightTrack(
                     400, {{.kind = Kind::DamageZone, .at = 150, .offset = 4.3f, .width = 6, .length = 30}}));
    race.Go();
    const HealthBlockMaster& pool = *race.Car().healthBlockMaster;
    std::vector<float> health;  // At each frame.
    while (race.Position().z < 180.0f) {
        // Ends the loop if the vehicle gets stuck: at 60 frames a second, 1200 frames are 20
        // seconds.
        ASSERT_LT(health.size(), 1200u);
        race.game.Step();
        health.push_back(pool.currentHealth);
    }
    // Compares the health at each frame with that of 30 frames earlier: 100 at frame 10 and 80 at
    // frame 40 make a loss of 20. A run too short for one comparison leaves the worst loss at
    // zero, which the lower bound below rejects.
    constexpr std::size_t kHalfASecond = 30;
    float worst = 0.0f;
    for (std::size_t frame = kHalfASecond; frame < health.size(); ++frame)
        worst = std::max(worst, health[frame - kHalfASecond] - health[frame]);
    EXPECT_LE(worst, 0.25f * pool.maxHealth);
    EXPECT_GT(worst, 0.1f * pool.maxHealth) << "It was hardly bitten";
    EXPECT_THAT(race.Garage().blocks, testing::SizeIs(1));
    EXPECT_THAT(race.Garage().wheels, testing::SizeIs(4));
}

TEST(RaceFlow, FailsWhenACrashTakesAllWheels) {
    // Both pairs of wheels sit on the long chassis, which fills the cells (0, 3) and (0, 2), so
    // losing that one block takes all four.
    const Vehicle vehicle{
        "cart",
        {{0, 0, kJuggernaut}, {0, 1}, {0, 3, kLongChassis, kBasic, kBasic}, {0, 2, kNone, kBasic, kBasic}}};
    TestRace race(vehicle, StraightTrack(200, {{.kind = Kind::Barricade, .at = 50, .width = 16}}));
    race.Go();
    // The chassis is now weak enough for the crash to break it, while the other blocks keep the
    // pool above zero. The race is thus lost for want of wheels, not of health.
    HealthOf(race.BlockAt(0, 3)).health = 5.0f;
    ASSERT_TRUE(race.game.RunUntil([&] { return !race.ends.empty(); }));
    race.game.Run(2.0f);
    EXPECT_THAT(race.ends, ElementsAre(false));
    EXPECT_THAT(race.Garage().wheels, IsEmpty());
    EXPECT_FALSE(race.Car().healthBlockMaster->isDead());
    // A mean over no wheels is not a number, and must not find its way into the position.
    EXPECT_TRUE(engine::IsFinite(race.Position()));
}

// A broken block stays on while a healthy one hangs on it, even through another broken block. Here
// the armour holds back both the chassis and the crate. Once it is wrecked they go at once, and
// the chassis's weapons and wheel are reported before the chassis itself.
TEST(KnockOff, ABlockWaitsForTheHealthyOnesOnItAndTakesItsFittingsAlong) {
    const Vehicle vehicle{"crane",
                          {{0, 0, kJuggernaut, kBasic},
                           {0, 1, kNone, kBasic, kBasic},
                           {0, -1, kBooster, kBasic, kBasic},
                           {1, 0, kCrate},
                           {2, 0, kLongChassis, kNone, kSaw, kRam, kGun},
                           {2, -1, kNone, kNone, kMedium},
                           {2, -2, kArmour}}};
    TestRace race(vehicle, StraightTrack(300));
    race.Go();
    race.game.Run(1.0f);
    const FallOrder fallen;
    // The saw is weapon 5, as its code 305 tells. Losing it in a race must leave the stored count
    // as it was.
    const int spareSaws = engine::Prefs().GetInt("Part_Weapon_5_Inventory");

    // The armour hangs on the chassis's second cell.
    Wreck(race.BlockAt(2, 0));
    Wreck(race.BlockAt(1, 0));
    EXPECT_THAT(fallen.codes, IsEmpty());
    Wreck(race.BlockAt(2, -2));
    EXPECT_THAT(fallen.codes, ElementsAre(kArmour, kCrate, kGun, kRam, kSaw, kMedium, kLongChassis));
    EXPECT_THAT(race.Car().criticallyDamagedParts, IsEmpty());
    EXPECT_EQ(engine::Prefs().GetInt("Part_Weapon_5_Inventory"), spareSaws);
    EXPECT_EQ(PlayerEffectsController::Instance->wheelCountText->text, "车轮: 5/6");

    EXPECT_TRUE(race.DriveTo(120));
    EXPECT_THAT(race.ends, IsEmpty());
}

TEST(KnockOff, DamageBeyondAPartsHealthIsSpreadByHealthAndTheHazardCoolsDown) {
    Vehicle vehicle = Buggy();
    vehicle.cells.insert(vehicle.cells.end(), {{0, -1, kArmour}, {0, -2, kCrate}});
    TestRace race(vehicle, StraightTrack(100));
    race.PressStart();
    HealthBlock& cockpit = HealthOf(race.BlockAt(0, 0));
    HealthBlock& armour = HealthOf(race.BlockAt(0, -1));
    HealthBlock& crate = HealthOf(race.BlockAt(0, -2));
    // A quarter of the two blocks' joint health costs each a quarter of its own when it is shared
    // out by health. With 60 and 20 the excess is 20: the cockpit loses 15 and the armour 5, and
    // both end at 0.75.
    const float excess = (cockpit.health + armour.health) / 4;

    auto& hazard = engine::CreateObject("Hazard").Add<DamagePhysics>();
    // Without a profile the hazard does no damage, and the call does not start the cool-down
    // either, or the hit below would fail.
    EXPECT_EQ(hazard.Damage(30.0f, crate, {}), 0.0f);
    hazard.profile = std::make_shared<DamagePhysicsProfile>(
        DamagePhysicsProfile{.baseDamage = crate.health + excess, .damageCurve = engine::Curve::Linear()});
    hazard.Damage(30.0f, crate, {});
    // This hit goes to another block than the last, so the cool-down belongs to the hazard and not
    // to its target.
    EXPECT_EQ(hazard.Damage(30.0f, armour, {}), 0.0f);
    EXPECT_TRUE(crate.isBroken());
    EXPECT_FLOAT_EQ(cockpit.healthPercentage(), 0.75f);
    EXPECT_FLOAT_EQ(armour.healthPercentage(), 0.75f);

    race.game.Run(1.1f);
    EXPECT_GT(hazard.Damage(3.0f, armour, {}), 0.0f);
}

TEST(KnockOff, TheRestOfTheVehicleStaysWhereItIsWhileItsOriginGoesOverTheWheels) {
    // Its wheels are two cells back, and it stands turned away from the world's axes.
    const Vehicle vehicle{"tail",
                          {{0, 0, kBuggy},
                           {0, 1},
                           {0, -1, kCrate, kBasic, kBasic},
                           {0, -2, kCrate, kBasic, kBasic},
                           {1, 0, kCrate}}};
    TestRace race(vehicle, {.points = {{{0, 0, 0}}, {{0, 0, 40}}, {{40, 0, 80}}, {{120, 0, 80}}}});
    race.Go();
    ASSERT_TRUE(race.DriveTo(70.0f));
    race.game.Release();
    // The vehicle must stand still before its position is noted, or rolling on would pass for a
    // shift of the cockpit.
    ASSERT_TRUE(race.game.RunUntil([] { return TestRace::Speed() < 0.05f; }));
    const engine::Transform& cockpit = race.Garage().cockpit->GetTransform();
    const glm::vec3 standing = cockpit.Position();

    Wreck(race.BlockAt(1, 0));
    glm::vec3 middle;
    // The root moves by the opposite of the wheels' mean position, which brings that mean to the
    // origin: wheels centred at z = -1.5 ask for a root at z = 1.5. Height is left out.
    for (const auto& wheel : race.Garage().wheels)
        middle += engine::Flattened(wheel->GetTransform().LocalPosition());
    middle /= float(race.Garage().wheels.size());
    race.game.Run(2.0f);
    EXPECT_LT(glm::distance(cockpit.Position(), standing), 0.1f);
    const glm::vec3 root = race.Car().root->LocalPosition();
    EXPECT_NEAR(root.x, -middle.x, 0.01f);
    EXPECT_NEAR(root.z, -middle.z, 0.01f);
}

}  // namespace
}  // namespace test
