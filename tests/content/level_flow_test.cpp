/*
 * Runs the whole game from its start hooks and follows it through wins, losses, ads, dialogs and
 * restarts. The fixture waits for a level, ends it directly through LevelManager, lets the result
 * panel come up and clicks its button as a player would. The accessors look up
 * LevelManager::Instance on each call, because a retry or a next level replaces the scene and
 * everything in it. What happened is read from the active scene, the panels and the journal, which
 * carries over a restart.
 */
#include <gmock/gmock.h>

#include "content/project.h"
#include "content/scenes/level_scene.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_director.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/progress/level_loader.h"
#include "game/flow/level_announcer.h"
#include "game/flow/level_manager.h"
#include "game/flow/result_panels.h"
#include "game/flow/ui_handler.h"
#include "game/garage/assemble_manager.h"
#include "modules/hud/currency_handler.h"
#include "modules/lifecycle/game_manager.h"
#include "scenes/joyride.h"
#include "support/journal.h"
#include "support/test_engine.h"

namespace {

using testing::ElementsAre;

/// The real game, from its start hooks on.
struct LevelFlow : testing::Test {
    // The game member is already built when this body runs, so the wait can step it.
    LevelFlow() { WaitForLevel(); }

    void WaitForLevel() {
        ASSERT_TRUE(game.RunUntil([] { return LevelManager::Instance && Level().LevelInitialized(); }));
    }

    void Press(engine::Ref<engine::Component> button) {
        game.Click(engine::Widget::Of(button->Owner()).ScreenCentre());
        // Two frames for the click to take effect, including any change of scene.
        game.Step(2);
    }

    void WinAndPressNext() {
        Level().LevelCompleted();
        // The success panel comes up late and its Next button ignores presses at first. At 1.85
        // seconds a press is still lost, so the wait must be longer than that.
        game.Run(2.1f);
        Press(Hud().successHandler->nextButton);
    }

    void LoseAndPressRetry() {
        Level().LevelFailed();
        game.Run(1.3f);
        Press(Hud().failureHandler->retryButton);
    }

    /// Tells whether there was an ad to close.
    bool CloseAd() {
        const auto ad = engine::FindObject("House ad");
        if (ad) Press(ad->GetTransform().Find("Card/Close")->Owner().Get<engine::Button>());
        EXPECT_FALSE(ad);
        // Once closed, the reference tests false just as an empty one does, but it still compares
        // unequal to an empty one. That difference tells an ad that was closed from no ad at all.
        return ad != engine::Ref<engine::SceneObject>();
    }

    static LevelManager& Level() { return *LevelManager::Instance; }
    static UIHandler& Hud() { return *Level().UI; }
    static int Scene() { return engine::scenes::Active().BuildIndex(); }
    static bool IsPlaying() { return Shared::GameManager::Instance->IsPlayingTheLevel(); }

    test::TestEngine game{{.project = content::MakeProject(), .services = content::MakeLocalServices()}};
};

TEST_F(LevelFlow, EveryAdShowsTheOnePictureOfTheShowVehicle) {
    const auto pictureOfAd = [] {
        const auto ad = engine::FindObject("House ad");
        if (!ad) return std::shared_ptr<engine::Texture>();
        return ad->GetTransform()
            .Find("Card/Picture/Vehicle")
            ->Owner()
            .Get<engine::Image>()
            ->sprite->GetTexture();
    };
    LoseAndPressRetry();
    // Held weakly, so that the test does not keep the picture alive between the two ads.
    const std::weak_ptr<engine::Texture> first = pictureOfAd();
    EXPECT_FALSE(first.expired());
    EXPECT_TRUE(CloseAd());

    // With the 2.1 seconds of the win, about 14 seconds have passed since the first ad, still too
    // few for another. The second win brings it to about 16, which is enough.
    game.Run(12.0f);
    WinAndPressNext();
    EXPECT_FALSE(CloseAd());
    WinAndPressNext();
    // A missing ad would give null here and could match an expired picture. The CloseAd below
    // rules that out.
    EXPECT_EQ(pictureOfAd(), first.lock()) << "the picture was made again";
    EXPECT_TRUE(CloseAd());
}

TEST_F(LevelFlow, WinningAndLosingLeadOnAcrossARestart) {
    EXPECT_EQ(Scene(), 1);
    Currency::Transaction(100, TransactionMode::Gradual);
    WinAndPressNext();
    // Taken after the win, so that anything the win pays is part of what must survive the restart.
    const int balance = Currency::Balance();
    EXPECT_TRUE(CloseAd());
    EXPECT_EQ(Scene(), 2);
    EXPECT_TRUE(engine::FindObject("House banner"));

    // Refers to the level object itself, so it turns false when the retry replaces the scene, even
    // though the scene index stays 2.
    const engine::Ref failed = Level();
    LoseAndPressRetry();
    EXPECT_FALSE(failed);
    EXPECT_EQ(Scene(), 2);

    game.Restart();
    // Every start passes through scene 0 first, and the saved progress then leads to scene 2.
    EXPECT_EQ(Scene(), 0);
    WaitForLevel();
    EXPECT_EQ(Scene(), 2);
    EXPECT_EQ(Hud().levelText->text, "关卡 2");
    EXPECT_EQ(CurrencyHandler::Instance->displayText->text, std::to_string(balance));
    // Level 2 starts three times: after Next, after the retry, and after the restart of the game.
    EXPECT_THAT(test::ReadJournal("progression"),
                ElementsAre("level_001 start", "level_001 complete", "level_002 start", "level_002 fail",
                            "level_002 start", "level_002 start"));
}

TEST_F(LevelFlow, AdsFollowNextAndRetryButNotTooSoonAfterAnother) {
    LoseAndPressRetry();
    EXPECT_TRUE(CloseAd());
    game.Run(12.0f);
    WinAndPressNext();
    EXPECT_FALSE(CloseAd());
    WinAndPressNext();
    EXPECT_TRUE(CloseAd());

    // The time since the last ad is not carried over: right after the restart a single loss brings
    // an ad, although one was closed moments before.
    game.Restart();
    WaitForLevel();
    LoseAndPressRetry();
    EXPECT_TRUE(CloseAd());
}

TEST_F(LevelFlow, AnAdTakesAllInputWhileItIsUp) {
    LoseAndPressRetry();
    // Had the reset button under the ad been pressed, the level would have been replaced and this
    // reference would be false.
    const engine::Ref level = Level();
    Hud().ShowResetButton();
    Press(Hud().resetButton);
    EXPECT_TRUE(level);

    game.Press({540, 960});
    EXPECT_FALSE(engine::input::IsPointerHeld());
    // Ends the press that the ad swallowed, so that it cannot mix with the click that closes the
    // ad.
    game.Release();

    EXPECT_TRUE(CloseAd());
    game.Press({540, 960});
    EXPECT_TRUE(engine::input::IsPointerHeld());
}

TEST_F(LevelFlow, AfterTheLastSceneTheSecondComesAgain) {
    // The stored number counts from 0: 10 means level 11, which is played in scene 11. Winning it
    // shows level 12, but in scene 2, so scene 1 is left out of the repeat.
    LevelLoader::SetLevelData(10);
    game.Restart();
    WaitForLevel();
    EXPECT_EQ(Scene(), 11);

    WinAndPressNext();
    EXPECT_EQ(Scene(), 2);
    EXPECT_EQ(Hud().levelText->text, "关卡 12");
}

TEST_F(LevelFlow, TheFirstEndStandsAndIsHeardBeforeTheCountAdvances) {
    std::vector<std::pair<bool, int>> ends;
    // Notes the level number as the listener sees it. It must still be 1 at the win, so the event
    // has to be raised before the count moves to 2.
    Level().onLevelEnded.Add(
        [&](bool completed) { ends.emplace_back(completed, LevelLoader::CurrentLevel()); });
    Level().LevelCompleted();
    // Neither of these may reach the listener or move the count: a second accepted win would make
    // it 3.
    Level().LevelFailed();
    Level().LevelCompleted();
    EXPECT_THAT(ends, ElementsAre(std::pair(true, 1)));
    EXPECT_EQ(LevelLoader::CurrentLevel(), 2);

    const engine::SceneObject& panel = Hud().successHandler->Owner();
    game.Run(0.9f);
    EXPECT_FALSE(panel.IsActive());
    // At 1.85 seconds the panel has grown to full size, yet the press below must still do nothing.
    game.Run(0.95f);
    EXPECT_EQ(panel.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(Hud().failureHandler->Owner().IsActive());

    Press(Hud().successHandler->nextButton);
    EXPECT_EQ(Scene(), 1) << "Next is deaf for a second";
}

TEST_F(LevelFlow, PlayingLastsFromTheLaunchToTheEndOrAReset) {
    const auto launch = [] {
        // Checked at the start of each launch, so the second call also proves that the reset ended
        // the play of the first.
        EXPECT_FALSE(IsPlaying());
        Level().Owner().Get<LevelAnnouncer>()->AnnounceLaunch();
        EXPECT_TRUE(IsPlaying());
    };
    launch();
    Hud().ShowResetButton();
    Press(Hud().resetButton);
    EXPECT_FALSE(CloseAd());

    launch();
    Level().LevelCompleted();
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(game.CountLogged("OnLevelComplete"), 1);
}

TEST_F(LevelFlow, TheDialogsRestartTheLevelWithoutAnAd) {
    Hud().ShowRestartPanel();
    game.Run(0.4f);
    // Answering No only shrinks the panel away. It must not restart the level, which the count of
    // starts below would show.
    Press(Hud().noButton);
    game.Run(0.5f);
    EXPECT_FALSE(Hud().restartPanel->Owner().IsActive());
    EXPECT_EQ(Hud().restartPanel->LocalScale().x, 0.0f);

    Hud().ShowRestartPanel();
    game.Run(0.6f);
    Press(Hud().yesButton);
    Hud().ShowBackToShopPanel();
    game.Run(0.6f);
    Press(Hud().shopButton);

    // One start from the fixture, one from Yes and one from the shop button. No fail is entered,
    // as leaving through a dialog is not a loss.
    EXPECT_THAT(test::ReadJournal("progression"),
                ElementsAre("level_001 start", "level_001 start", "level_001 start"));
    EXPECT_FALSE(CloseAd());
}

/// The race's dialogs are open when the level ends, and stay until its result panel shows. Then an offer
/// that was delayed, as the dead end's is, comes too late.
void ExpectResultToPutAwayTheDialogs(test::TestEngine& game, UIHandler& hud, engine::SceneObject& result) {
    hud.ShowRestartPanel();
    hud.ShowBackToShopPanel();
    game.Run(0.5f);
    // Half a second after the end the result is not up yet, and the dialogs must not vanish before
    // it.
    EXPECT_TRUE(hud.restartPanel->Owner().IsActive());
    game.Run(1.0f);
    EXPECT_TRUE(result.IsActive());
    EXPECT_FALSE(hud.restartPanel->Owner().IsActive());
    EXPECT_FALSE(hud.backToShopPanel->Owner().IsActive());

    hud.ShowRestartPanel();
    hud.ShowBackToShopPanel();
    // Long enough for a dialog to have opened, as the restart dialog is used after the same wait
    // elsewhere.
    game.Run(0.6f);
    EXPECT_FALSE(hud.restartPanel->Owner().IsActive());
    EXPECT_FALSE(hud.backToShopPanel->Owner().IsActive());
}

TEST_F(LevelFlow, TheSuccessPanelPutsAwayTheDialogsOfTheRace) {
    Level().LevelCompleted();
    ExpectResultToPutAwayTheDialogs(game, Hud(), Hud().successHandler->Owner());
}

TEST_F(LevelFlow, TheFailurePanelPutsAwayTheDialogsOfTheRace) {
    Level().LevelFailed();
    ExpectResultToPutAwayTheDialogs(game, Hud(), Hud().failureHandler->Owner());
}

TEST_F(LevelFlow, TheProgressHandleRunsFromEndToEndOfItsBar) {
    const engine::Widget& bar = Hud().progressBarFiller->GetWidget();
    for (const float progress : {0.0f, 0.3f, 1.0f}) {
        // The expected place is worked out from the bar's own rectangle, so 0 and 1 must hit its
        // two edges exactly and 0.3 must lie in proportion between them.
        Hud().UpdateProgressBar(progress);
        const float x = engine::Lerp(bar.LocalRect().min.x, bar.LocalRect().max.x, progress);
        EXPECT_NEAR(Hud().handle->ScreenCentre().x, bar.LocalToScreen({x, 0}).x, 0.01f);
    }
}

TEST_F(LevelFlow, CoinsAimBehindTheCountersIconWhateverTheCameraDoes) {
    // The director would otherwise set the camera again and undo the pose below.
    engine::FindFirst<engine::CameraDirector>()->SetEnabled(false);
    engine::Camera& camera = *engine::Camera::Main();
    camera.fieldOfView = 80.0f;
    camera.GetTransform().SetPose({3, 8, 40}, engine::FromEuler(20, 70, 0));
    // Gives the coin destination a frame to follow the moved camera.
    game.Step();

    const glm::vec3 seen =
        camera.WorldToScreen(engine::FindObject("Coin destination")->GetTransform().Position());
    EXPECT_LT(glm::distance(glm::vec2(seen), glm::vec2(CurrencyHandler::Instance->CurrencyIconPosition())),
              1.0f);
    // A point behind the camera can project to the same pixel, so the depth is checked as well.
    EXPECT_GT(seen.z, camera.nearPlane);
}

/// A level scene with a ready-made car in place of the build screen.
TEST(LevelFlowWithoutABuildScreen, ALossIsReportedWithNoPartsCounted) {
    test::TestEngine game(test::JoyrideScene(test::JoyrideCar::OG, test::JoyrideCamera::V2));
    ASSERT_TRUE(
        game.RunUntil([] { return LevelManager::Instance && LevelManager::Instance->LevelInitialized(); }));
    // Confirms the premise: the loss has to be reported without an AssembleManager to ask for the
    // fitted parts.
    ASSERT_FALSE(AssembleManager::Instance);
    LevelManager::Instance->LevelFailed();
    game.Step();
    EXPECT_THAT(test::ReadJournal("design"), ElementsAre("Failed Block Count:0:1"));
}

}  // namespace
