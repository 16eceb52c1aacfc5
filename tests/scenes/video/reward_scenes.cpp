/*
 * Makes settings for four reward scenes: falling coins, a return offer, boosters and an
 * interstitial ad. The build functions write any preferences first, then make the coin stage and
 * add what the scene shows. Three of them hand over to a free routine, which waits for the
 * controllers and then drives them through their Instance pointers.
 */
#include "scenes/video/reward_scenes.h"

#include "content/models/palette.h"
#include "content/ui/artwork.h"
#include "content/ui/theme.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "modules/coins/coin_manager.h"
#include "modules/demo_ads/global_monetization_state_controller.h"
#include "modules/demo_ads/universal_ads_controller.h"
#include "modules/earning/coin_earning_controller.h"
#include "modules/earning/point_earning_controller.h"
#include "scenes/coin_stage.h"
#include "scenes/single_scene.h"
#include "scenes/video/ad_stage.h"
#include "scenes/video/video_clips.h"

namespace test {
namespace {

using content::Figure;
using engine::Color;
namespace theme = content::theme;

constexpr int kCoinsBetweenMagnets = 25;
constexpr int kPicturesInLoop = 5;

// 25 coins at intervals of 0.2 seconds put 5 seconds between magnet calls. The routine is started
// inside the build, so it lets a frame pass before it uses the manager.
engine::Routine RainCoins() {
    co_await engine::NextFrame();
    CoinManager::Instance->PreProcess();
    const engine::ObjectTemplate coin = WorldCoin(5);
    while (true) {
        for (int i = 0; i < kCoinsBetweenMagnets; ++i) {
            coin.Instantiate({engine::random::Range(-2.4f, 2.4f), 5.5f, 0.0f}, {});
            co_await engine::Seconds(0.2f);
        }
        CoinManager::Instance->EnableMagnetAsPowerUp(1.5f);
    }
}

engine::Routine KeepHitting() {
    co_await engine::NextFrame();
    GlobalMonetizationStateController::Instance->StartMonetization();
    CoinEarningController::Instance->PreProcess(5.0, 0.0f);
    PointEarningController::Instance->PreProcess(20.0);
    while (true) {
        const glm::vec3 hit{0.0f, -2.4f, 0.0f};
        // Points jump to the mirrored x, which parts them from the coins: a jump.x of 1.5 sends
        // coins to 1.5 and points to -1.5.
        const glm::vec3 jump{engine::random::Range(-2.0f, 2.0f), 1.2f, 0.0f};
        CoinEarningController::Instance->AddMultipleCoinToUser(3, hit, jump, {}, 1.0, 0.12f);
        PointEarningController::Instance->AddPointToUser(hit, {-jump.x, jump.y, 0.0f}, 1.0);
        co_await engine::Seconds(0.4f);
    }
}

engine::Routine ShowInterstitial() {
    // Instance is tested first, so it is not followed while still null. The ad is then awaited
    // frame by frame and shown once.
    while (!UniversalAdsController::Instance || !UniversalAdsController::Instance->IsInterstetialAdReady()) {
        co_await engine::NextFrame();
    }
    UniversalAdsController::Instance->ShowInterstetialAd();
}

/// A car on a road, at this share of a loop.
engine::Texture PaintAdPicture(float phase) {
    const content::palette::Setting& meadow = content::palette::kMeadow;
    // Lifts the car's body and window by 1 in the second half of the loop, while the wheels stay
    // put. Of the five phases, 0 to 0.4 are down, 0.6 and 0.8 are up.
    const glm::vec2 bounce{0.0f, phase < 0.5f ? 0.0f : 1.0f};
    content::Artwork coats = {
        {Figure::Box({}, {200, 200}), meadow.zenith},
        {Figure::Circle({-32, 32}, 9), theme::kWarning},
        {Figure::Circle({-25, -55}, 55) | Figure::Circle({38, -45}, 42), meadow.ground},
        {Figure::Box({0, -40}, {200, 40}), meadow.road},
        {(Figure::Box({0, -14}, {56, 16}, 5) | Figure::Box({-4, -2}, {30, 20}, 7)).Moved(bounce),
         theme::kAccent},
        {Figure::Box({-3, 0}, {21, 10}, 4).Moved(bounce), Color::Hex(0x8FE3FF)},
    };
    for (const float x : {-17.0f, 17.0f}) {
        coats.push_back({Figure::Circle({x, -23}, 8), theme::kInk});
        coats.push_back({Figure::Circle({x, -23}, 3.5f), theme::kTrim});
    }
    // Dashes are 40 apart and shift by 40 over a loop, so at phase 1 a dash would stand where its
    // left neighbour began, and the loop closes without a jump.
    for (const float x : {-40.0f, 0.0f, 40.0f, 80.0f}) {
        coats.push_back({Figure::Box({x - 40.0f * phase, -40}, {20, 3}, 1), theme::kCard});
    }
    return *content::PaintArtwork(coats, 100.0f, 384);
}

UniversalAdsController& AddCarAd() {
    std::vector<engine::Texture> pictures;
    // Phases run from 0 to 0.8; 1 is left out because it would repeat phase 0. The 7 second clip
    // has 70 frames, which is 14 rounds of these five.
    for (int i = 0; i < kPicturesInLoop; ++i) pictures.push_back(PaintAdPicture(float(i) / kPicturesInLoop));
    return AddDemoAds(WriteClip(engine::DataFolder() / "ad.ivf", pictures, 7.0f));
}

}  // namespace

engine::EngineSettings CoinsScene() {
    return SingleScene([] {
        BuildCoinStage();
        engine::StartFreeRoutine(RainCoins());
    });
}

engine::EngineSettings WelcomeBackScene() {
    return SingleScene([] {
        engine::Prefs().SetInt("YEAR_REFERENCE_ON_APPLICATION_PAUSE", 2020);
        engine::Prefs().SetInt("IS_USER_AWARDED_FOR_RETURN", 1);
        BuildCoinStage();
        AddWelcomeBackPanel();
    });
}

engine::EngineSettings BoostersScene() {
    return SingleScene([] {
        // These keys carry the name of the "Earning" booster, which starts out active with 20 of
        // its 125 left. "Water" gets no such keys and stays on offer. They are written before
        // AddBoosters makes the controllers.
        engine::Prefs().SetInt("TRACKER_FOR_ACTIVE_Earning_MONETIZATION", 1);
        engine::Prefs().SetInt("TRACKER_FOR_REMAINING_TIME_Earning", 20);
        BuildCoinStage();
        AddCarAd();
        GlobalMonetizationStateController& boosters = AddBoosters();
        AddCoinEarning().globalMonetizationStateControllerReference = boosters;
        AddPointEarning().globalMonetizationStateControllerReference = boosters;
        engine::StartFreeRoutine(KeepHitting());
    });
}

engine::EngineSettings DemoAdScene() {
    return SingleScene([] {
        BuildCoinStage();
        AddCarAd();
        engine::StartFreeRoutine(ShowInterstitial());
    });
}

}  // namespace test
