/*
 * Checks the game manager's pause fade and its saved currency. The pause tests drive one manager
 * through simulated time and listen to its speed-change event, while the currency tests compare
 * the balance with what is stored in the preferences, often across an engine restart. Settings go
 * in right after the manager is added, and the starting grant is made in the step that follows.
 * Errors are taken from the engine's log and counted, as bad numbers are reported and not thrown.
 */
#include "modules/gameplay/game_manager.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/test_engine.h"

namespace {

using gameplay::GameManager;

GameManager& AddManager() {
    // The fields are filled in inside the callback passed to Add, so the manager and the widgets
    // it refers to are wired up together, with the overlay hidden from the outset.
    return engine::CreateObject("Manager").Add<GameManager>([](GameManager& manager) {
        engine::SceneObject& overlay = manager.Owner().AddChild("Overlay");
        overlay.SetActive(false);
        manager.transparentBackground = overlay.Add<engine::Image>();
        manager.pauseAndCounterText = overlay.AddChild("Title").Add<engine::Label>();
        manager.tapAnyWhereText = overlay.AddChild("Hint").Add<engine::Label>();
        manager.coinText = manager.Owner().AddChild("Balance").Add<engine::Label>();
        manager.isPauseFeatureEnabled = true;
        manager.pauseSceneAppearDuration = manager.pauseSceneDisappearDuration = 1.0f;
    });
}

class GameplayPause : public testing::Test {
protected:
    GameplayPause() {
        manager.SetGameSpeed(0.8f);
        manager.EnableGamePauseFeature();
        // Registered after the speed was set to 0.8, so heard stays at -1 until a later change.
        // That makes -1 the sign that a pause never touched the speed.
        manager.RegisterEventOnChangingGameSpeec([this] { heard = manager.GetGameSpeed(); });
    }

    bool OverlayShows() const { return manager.transparentBackground->Owner().IsActive(); }

    test::TestEngine game;
    GameManager& manager = AddManager();
    float heard = -1.0f;
};

TEST_F(GameplayPause, FadesToAStandstillAndBackToTheSpeedItHad) {
    manager.PauseGame();
    game.Run(0.75f);
    // Half the fade is done after 0.75 seconds: 0.8 × 0.5 = 0.4. With a fade of one second this
    // fits a start about a quarter second after the request, the gap in which a quick resume can
    // still call the pause off.
    EXPECT_NEAR(heard, 0.4f, 0.02f);
    EXPECT_NEAR(manager.transparentBackground->color.a, 0.4f, 0.02f);
    EXPECT_NEAR(manager.tapAnyWhereText->color.a, 0.5f, 0.02f);

    manager.ResumeGame();
    game.Run(1.25f);
    EXPECT_TRUE(manager.IsGamePaused()) << "a request during a fade is ignored";
    // The duration counts from the pause request, 0.75 + 1.25 = 2 seconds, and so includes the
    // fade.
    EXPECT_NEAR(manager.GetPauseDuration(), 2.0f, 0.02f);

    manager.ResumeGame();
    // Pointer input is let through as soon as the resume begins, not when the overlay has finished
    // fading.
    EXPECT_FALSE(manager.transparentBackground->blocksPointer);
    game.Run(1.1f);
    EXPECT_EQ(heard, 0.8f);
    EXPECT_FALSE(OverlayShows());
}

TEST_F(GameplayPause, IsCalledOffByAQuickResumeAndRefusedWhileSwitchedOff) {
    manager.PauseGame();
    game.Run(0.1f);
    manager.ResumeGame();
    game.Run(1.0f);
    manager.DisableGamePauseFeature();
    manager.PauseGame();
    game.Run(1.0f);
    EXPECT_EQ(heard, -1.0f);
    EXPECT_FALSE(OverlayShows());
}

TEST_F(GameplayPause, AForcedResumeEndsTheRunningOrTheNextFadeAtFullSpeed) {
    manager.PauseGame();
    game.Run(0.5f);
    manager.ForceResume();
    game.Step();
    // A forced resume goes to full speed 1, not back to the 0.8 the game had before the pause.
    EXPECT_EQ(heard, 1.0f);

    manager.SetGameSpeed(0.5f);
    // No fade is running here, so the request is remembered and ends the next one, which the pause
    // below starts.
    manager.ForceResume();
    manager.PauseGame();
    game.Run(0.3f);
    EXPECT_EQ(manager.GetGameSpeed(), 1.0f);
    EXPECT_FALSE(OverlayShows());
}

TEST(GameplayCurrency, IsGrantedOnceAndSurvivesARestartToTheLastDigit) {
    test::TestEngine game;
    const auto start = [&]() -> GameManager& {
        GameManager& manager = AddManager();
        manager.initialFinanceBoost = true;
        manager.initialBoostAmount = 1500;
        // The boost fields must be set before this step, since the grant is made during it.
        game.Step();
        return manager;
    };
    EXPECT_EQ(start().coinText->text, "1.50K");
    EXPECT_EQ(engine::Prefs().GetString("IN_GAME_CURRENCY_REFERENCE"), "1500");
    GameManager::Instance->DeductInGameCurrency(1.0 / 3.0);

    game.Restart();
    // The comparison is exact on purpose: 1499.666… has no short decimal form, so a balance saved
    // with too few digits would come back different. It also shows that the restart did not grant
    // 1500 again.
    EXPECT_EQ(start().GetInGameCurrency(), 1500 - 1.0 / 3.0);
    GameManager::Instance->ResetInGameCurrency();
    EXPECT_EQ(GameManager::Instance->GetInGameCurrency(), 0.0);
    game.Restart();
    // After a reset the starting grant is given anew on the next start, so the balance is 1500 and
    // not 0.
    EXPECT_EQ(start().GetInGameCurrency(), 1500.0);

    const engine::Ref second = AddManager();
    game.Step();
    // With one manager already in place, a second one removes itself within a step, leaving the
    // first as the instance.
    EXPECT_FALSE(second);
}

TEST(GameplayCurrency, AGrantFlagThatCannotBeReadReplacesNoBalance) {
    test::TestEngine game;
    const struct {
        const char* name;
        std::optional<std::string> balance;
        double expected;
    } cases[] = {{"a balance saved", "250", 250.0}, {"no balance", std::nullopt, 1500.0}};
    // Each balance is tried with the grant flag missing and with the flag stored as text instead
    // of a number. A saved 250 must survive both; only with no balance at all is 1500 granted.
    for (const auto& c : cases) {
        for (const bool dropped : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, the flag {}", c.name, dropped ? "dropped" : "text"));
            engine::Preferences& prefs = engine::Prefs();
            prefs.DeleteAll();
            if (c.balance) prefs.SetString("IN_GAME_CURRENCY_REFERENCE", *c.balance);
            if (!dropped) prefs.SetString("IS_FINANCIAL_BOOST_GIVEN", "yes");
            game.Restart();
            GameManager& manager = AddManager();
            manager.initialFinanceBoost = true;
            manager.initialBoostAmount = 1500;
            game.Step();
            EXPECT_EQ(manager.GetInGameCurrency(), c.expected);
        }
    }
}

TEST(GameplayCurrency, KeepsAnotherLocationApartAndSurvivesBadNumbers) {
    test::TestEngine game;
    GameManager& manager = AddManager();
    manager.enableCurrencyForMultiLocation = true;
    manager.UpdateInGameCurrency(7);
    manager.ResetInGameCurrency();
    manager.UpdateInGameCurrency(NAN);
    // The location has its own key, ending in an underscore. The reset leaves that balance alone
    // and NaN is refused, so the 7 stays.
    EXPECT_EQ(engine::Prefs().GetString("IN_GAME_CURRENCY_REFERENCE_"), "7");

    for (const char* text : {"lots", "inf", "1e999"}) {
        engine::Prefs().SetString("IN_GAME_CURRENCY_REFERENCE_", text);
        EXPECT_EQ(manager.GetInGameCurrency(), 0.0) << text;
    }
    // One error for the NaN and one for each of the three unreadable texts; 1e999 counts among
    // them because it overflows a double.
    EXPECT_EQ(game.TakeErrors().size(), 4u);
}

TEST(GameplayCurrency, AnimatesOneCreditAtATime) {
    test::TestEngine game;
    GameManager& manager = AddManager();
    int finished = 0;
    manager.UpdateInGameCurrencyAnimated(1, 0.0f, [&] { finished += 1; });
    manager.UpdateInGameCurrencyAnimated(100, 1.0f, [&] { finished += 10; });
    // A credit that arrives while another is still being animated is paid at once, giving 1 + 1000
    // = 1001 before time moves on. Its action does not run, so finished ends at 1 + 10 = 11.
    manager.UpdateInGameCurrencyAnimated(1000, 1.0f, [&] { finished += 100; });
    EXPECT_EQ(manager.GetInGameCurrency(), 1001.0);
    game.Run(0.2f);
    // The animated credit eases out: a fifth of the way through its second, about 72 of the 100
    // are already paid.
    EXPECT_NEAR(manager.GetInGameCurrency(), 1073.0, 8.0);
    game.Run(0.9f);
    EXPECT_NEAR(manager.GetInGameCurrency(), 1101.0, 1e-9);
    EXPECT_EQ(finished, 11);
}

TEST(GameplayCurrency, ACreditCutShortStillPaysTheRest) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "switched off");
        test::TestEngine game;
        GameManager& manager = AddManager();
        // Read beforehand, because in the destroyed case the manager can no longer be asked for
        // its key.
        const std::string balanceKey = manager.GetFormatedReferenceForStoringCurrency();
        manager.UpdateInGameCurrencyAnimated(100, 1.0f);
        game.Run(0.2f);
        ASSERT_LT(manager.GetInGameCurrency(), 100.0);
        if (destroyed) {
            engine::Destroy(manager.Owner());
        } else {
            manager.Owner().SetActive(false);
        }
        game.Step();
        // The unpaid rest must reach the preferences, not just the manager's memory, as there may
        // be no manager left to read it from.
        EXPECT_NEAR(engine::ParseDouble(engine::Prefs().GetString(balanceKey)).value_or(0.0), 100.0, 1e-9);
        if (destroyed) continue;

        manager.Owner().SetActive(true);
        manager.UpdateInGameCurrencyAnimated(100, 1.0f);
        EXPECT_LT(manager.GetInGameCurrency(), 200.0) << "a new credit is animated again";
    }
}

}  // namespace
