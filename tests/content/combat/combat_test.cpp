/*
 * Races built on short straight tracks check how zombies, weapons, coins and the vehicle act on
 * one another. A test places a group of zombies on the track, drives past or through it, then
 * compares the coin balance, the cash collected, the bullets in flight or the vehicle's health and
 * speed. The turret tests keep the vehicle standing and call the weapon's own steps, FindTarget
 * and then Fire, on zombies that are held in place. Results are read through shared objects such
 * as the currency, the effects controller and the zombie controller, so a test notes the starting
 * balance before anything can be paid.
 */
#include <gmock/gmock.h>

#include "content/combat/zombie_template.h"
#include "content/race/test_race.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/widget.h"
#include "foundation/progress/currency.h"
#include "game/combat/bullet_automator.h"
#include "game/combat/coin_collectable.h"
#include "game/combat/weapon_automator.h"
#include "game/combat/zombie_behaviour.h"
#include "game/combat/zombie_flok.h"
#include "game/race/player_effects_controller.h"
#include "game/vehicle/health_block_master.h"
#include "game/vehicle/weapon.h"
#include "modules/ai/nav_mesh_movement.h"
#include "modules/hud/floaty_text.h"
#include "scenes/shooting_range.h"

namespace test {
namespace {

using content::kCoinsPerZombie;
using content::Thing;

constexpr int kMachineGun = 302;
constexpr int kRocketLauncher = 304;

// The group starts at this distance along the track. A test that drives through it picks its
// stopping point well beyond, for example 200 for a group at 130.
Thing Zombies(float at, int count, float width = 0.1f) {
    return {.kind = Thing::Kind::Zombies, .at = at, .width = width, .length = 10, .count = count};
}

// The top weapon goes on the first cell and the front weapon on the second. With kNone for either
// one that place stays empty.
Vehicle Armed(int top, int front = kNone) {
    Vehicle vehicle = Buggy();
    vehicle.cells[0].top = top;
    vehicle.cells[1].front = front;
    return vehicle;
}

/// A launched vehicle that stands still, with a turret.
struct Turret : testing::Test {
    // The half second after the start lets the vehicle settle before the turret's position is used
    // as the origin for the dummies.
    Turret() {
        race.PressStart();
        race.game.Run(0.5f);
        turret = race.Car().Owner().GetInChildren<WeaponAutomator>();
    }

    /// A zombie that stays this far from the turret.
    ZombieBehaviour& Dummy(glm::vec3 offset) {
        ZombieBehaviour& zombie = AddRangeZombie(turret->GetTransform().Position() + offset);
        // Both the movement and the navigation agent are switched off, as either could carry the
        // zombie away from the offset that the test measures by.
        zombie.Owner().Get<NavMeshMovementComponent>()->SetEnabled(false);
        zombie.Owner().Get<engine::NavAgent>()->SetEnabled(false);
        zombie.Spawn();
        return zombie;
    }

    static std::size_t BulletsInFlight() { return engine::FindAll<BulletAutomator>().size(); }

    TestRace race{Armed(kGun), StraightTrack(200)};
    engine::Ref<WeaponAutomator> turret;
};

TEST(Combat, EachKillIsPaidOnceWhetherRammedOrShot) {
    const struct {
        const char* name;
        Vehicle vehicle;
        int zombies;
        bool shot;
    } cases[] = {
        {"ramming", Buggy(), 3, false},
        {"with a ram", Armed(kNone, kRam), 1, false},
        {"gun", Armed(kGun), 1, true},
        {"machine gun", Armed(kMachineGun), 3, true},
        {"rockets", Armed(kRocketLauncher), 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestRace race(c.vehicle, StraightTrack(400, {Zombies(130, c.zombies)}));
        const int balance = Currency::Balance();
        // The handler is added before the race starts, so that no kill escapes it. It tells the
        // two ways of dying apart by distance: a shot zombie dies more than 5 ahead of the
        // vehicle, a rammed one no further than that.
        ZombieAIController::Current()->OnAIKilledEvent.Add([&](BaseAI& zombie) {
            EXPECT_EQ(zombie.GetTransform().Position().z > race.Position().z + 5, c.shot);
        });
        race.Go();
        ASSERT_TRUE(race.DriveTo(200));
        // The payment is compared as a difference. Three rammed zombies must add exactly three
        // times kCoinsPerZombie, so a zombie both shot and rammed would show up as a surplus.
        EXPECT_EQ(Currency::Balance() - balance, c.zombies * kCoinsPerZombie);
        EXPECT_EQ(PlayerEffectsController::Instance->cashCollected, c.zombies * kCoinsPerZombie);
        EXPECT_TRUE(engine::FindAll<BulletAutomator>().empty());
    }
}

TEST(Combat, RammingHurtsUnlessAMeleeWeaponStrikes) {
    for (const int front : {kNone, kRam}) {
        TestRace race(Armed(kNone, front), StraightTrack(300, {Zombies(100, 1)}));
        race.Go();
        ASSERT_TRUE(race.DriveTo(130));
        // Health must be below full exactly when the front is empty. With the ram fitted it has to
        // stay full.
        EXPECT_EQ(race.Car().healthBlockMaster->healthPercentage() < 1, front == kNone);
    }
}

TEST(Combat, AHordeNeitherSlowsNorThrowsTheVehicle) {
    Vehicle sturdy = Buggy();
    sturdy.cells[0].block = kJuggernaut;
    TestRace race(sturdy, StraightTrack(500, {Zombies(220, 22, 4)}));
    race.Go();
    ASSERT_TRUE(race.DriveTo(170));
    // Speed and height are taken at 170, fifty short of the horde, and serve as the measure for
    // each step up to 240.
    const float speed = race.Speed();
    const float height = race.Position().y;
    while (race.Position().z < 240 && race.ends.empty()) {
        race.game.Step();
        ASSERT_GT(race.Speed(), speed - 0.5f);
        ASSERT_NEAR(race.Position().y, height, 0.05f);
    }
    // More than 15 of the 22 must be paid for. Without this check the test would also pass if the
    // vehicle met hardly any zombies.
    EXPECT_GT(PlayerEffectsController::Instance->cashCollected, 15 * kCoinsPerZombie);
}

TEST(Combat, TheNumbersOfAHordeStandApart) {
    TestRace race(Buggy(), StraightTrack(200));
    race.PressStart();
    const glm::vec3 ahead = race.Position() + engine::kForward * 10.0f;
    // The three numbers are asked for at the same point and the same moment, the case in which
    // they would cover one another if nothing moved them.
    for (int kill = 0; kill < 3; ++kill) PlayerEffectsController::ShowCashGainNow(ahead, 10.0f);
    race.game.Step();

    std::vector<engine::Rect> shown;
    for (const auto& number : engine::FindAll<TROV::FloatyText>()) {
        const glm::vec2 size = number->text->TextSize();
        const glm::vec2 centre = engine::Widget::Of(number->Owner()).AnchoredPosition();
        shown.push_back({centre - size * 0.5f, centre + size * 0.5f});
    }
    ASSERT_EQ(shown.size(), 3u);
    for (std::size_t a = 0; a < shown.size(); ++a) {
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            // Boxes count as apart when one ends, from left to right, where the other begins or
            // earlier. Touching edges pass, while a purely vertical gap does not.
            const bool apart = shown[a].max.x <= shown[b].min.x || shown[b].max.x <= shown[a].min.x;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

TEST(Combat, AGroupIsOnFromAHundredBeforeItToFortyPast) {
    TestRace race(Buggy(), StraightTrack(400, {Zombies(150, 1)}));
    // The group is still inactive at this point, so the search has to include inactive objects.
    const auto group = engine::FindFirst<ZombieFlokBehaviour>(engine::Inactive::Include);
    race.Go();
    // For a group at 150 the range runs from 50 to 190. The checks sit five to either side of both
    // ends, and 220 shows that the group stays off.
    const std::pair<float, bool> checks[] = {
        {45, false}, {55, true}, {185, true}, {195, false}, {220, false}};
    for (const auto& [z, on] : checks) {
        ASSERT_TRUE(race.DriveTo(z));
        EXPECT_EQ(group->Owner().IsActive(), on) << "at " << z;
    }
}

TEST(Combat, ACoinThatIsSentTwiceShowsAndPaysOnce) {
    TestRace race(Buggy(), StraightTrack(200, {Zombies(40, 1)}));
    const int balance = Currency::Balance();
    race.Go();
    using Game::Scripts::CoinCollectableComponent;
    ASSERT_TRUE(race.game.RunUntil([] { return bool(engine::FindFirst<CoinCollectableComponent>()); }));
    // The coin is sent once more while it is on show. The balance must not move yet, as payment
    // comes only with the arrival, within the next second and a half.
    engine::FindFirst<CoinCollectableComponent>()->GoToHUD();
    EXPECT_EQ(Currency::Balance(), balance);
    race.game.Run(1.5f);
    EXPECT_EQ(Currency::Balance(), balance + kCoinsPerZombie);
    EXPECT_EQ(PlayerEffectsController::Instance->cashCollected, kCoinsPerZombie);
}

TEST_F(Turret, ChoosesOnlyZombiesInItsReach) {
    turret->FindTarget();
    EXPECT_FALSE(turret->HasTarget());
    // The pairs enclose three limits: nothing nearer than about 2, nothing further behind than
    // about 15 and nothing further ahead than about 50.
    const std::pair<glm::vec3, bool> cases[] = {
        {{0, 1.9f, 0}, false}, {{0, 2.1f, 0}, true}, {{0, 0, -14}, true},
        {{0, 0, -16}, false},  {{0, 0, 49}, true},   {{0, 0, 51}, false},
    };
    for (const auto& [offset, chosen] : cases) {
        ZombieBehaviour& zombie = Dummy(offset);
        turret->FindTarget();
        EXPECT_EQ(turret->HasTarget(), chosen) << offset.y << ", " << offset.z;
        // The dummy is taken out before the next case, or a zombie in reach could be chosen in
        // place of one that is out of reach.
        zombie.Owner().SetActive(false);
    }
}

TEST_F(Turret, PassesOverAZombieUntilTheBulletAtItHasArrived) {
    // The far zombie is made first, so the choice of the near one cannot come from the order of
    // creation.
    const engine::Ref far = Dummy({0, 0, 30});
    const engine::Ref near = Dummy({0, 0, 10});
    turret->FindTarget();
    ASSERT_EQ(turret->Target(), near);
    turret->Fire();
    turret->FindTarget();
    EXPECT_EQ(turret->Target(), far);
    EXPECT_TRUE(race.game.RunUntil([&] { return near->IsKilled(); }, 0.15f));
}

TEST_F(Turret, ABulletWhoseTargetDiesFirstGoesBackWithoutHarm) {
    // With its routines stopped the turret fires only when told to, which keeps the count of
    // bullets at the one fired here.
    turret->StopAllRoutines();
    const engine::Ref zombie = Dummy({0, 0, 30});
    turret->FindTarget();
    turret->Fire();
    // The target dies and is revived while the bullet is still under way. The bullet must not harm
    // the revived zombie, and once it is gone the zombie must be open to targeting again.
    zombie->Kill();
    race.game.Step(3);
    zombie->Resurrect();
    EXPECT_EQ(BulletsInFlight(), 1u);

    race.game.Run(0.4f);
    EXPECT_EQ(BulletsInFlight(), 0u);
    EXPECT_TRUE(zombie->IsAlive());
    turret->FindTarget();
    EXPECT_EQ(turret->Target(), zombie);
}

TEST_F(Turret, TurnsToItsTargetsAndFiresInItsRhythmUntilKnockedOff) {
    std::vector<float> deaths;
    ZombieAIController::Current()->OnAIKilledEvent.Add(
        [&](BaseAI&) { deaths.push_back(engine::time::Now()); });
    // Four zombies stand to the left but only three deaths are awaited. The fourth remains as a
    // target, so an unchanged count after the weapon is knocked off proves that it has stopped
    // firing.
    for (int i = 0; i < 4; ++i) Dummy({-12, 0, 0});
    ASSERT_TRUE(race.game.RunUntil([&] { return deaths.size() == 3; }));
    EXPECT_LT(engine::Angle(turret->GetTransform().Forward(), -engine::kRight), 2.0f);
    EXPECT_NEAR(deaths[2] - deaths[1], turret->loopTime, 0.06f);

    turret->Owner().Get<Weapon>()->KnockOffPArt();
    race.game.Run(3.0f);
    EXPECT_EQ(deaths.size(), 3u);
}

}  // namespace
}  // namespace test
