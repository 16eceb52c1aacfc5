/*
 * Furnishes the ad and booster controllers with the interface they drive. AddDemoAds makes a
 * hidden card with a video image, a picture for afterwards and two buttons. AddBoosters makes two
 * panels through AddBooster, which puts an offer button and a countdown into one animated slot.
 * The controllers receive references to these objects and are returned for the caller to use.
 */
#include "scenes/video/ad_stage.h"

#include "content/ui/widgets.h"
#include "engine/video/video_player.h"
#include "modules/demo_ads/global_monetization_state_controller.h"
#include "modules/demo_ads/ui_monetization_controller.h"
#include "modules/demo_ads/universal_ads_controller.h"
#include "scenes/pop_animator.h"

namespace test {
namespace {

using content::Icon;
using engine::SceneObject;
namespace theme = content::theme;

UIMonetizationController& AddBooster(SceneObject& screen, const std::string& name, float y, Icon icon,
                                     engine::Color color) {
    const glm::vec2 size{420, 170};
    SceneObject& slot = content::AddGroup(screen, name, {{-250, y}, size, content::anchor::kRight});
    auto& booster = slot.Add<UIMonetizationController>();
    // The name also appears inside the preference keys that BoostersScene writes, such as
    // TRACKER_FOR_REMAINING_TIME_Earning, so the two must change together.
    booster.trackerName = name;
    booster.durationForMonetization = 125;
    booster.randomDelayOnOffer = 1;
    booster.panelAnimatorReference = AddPopAnimator(slot, "APPEAR", "DISAPPEAR");

    booster.adButton =
        content::AddButton(slot, name + " offer", {{}, size}, {color, Icon::Video, "×2"}).button;
    booster.panelForOffer = booster.adButton->Owner();
    booster.panelForPurchased = content::AddPill(slot, "Countdown", {{}, {{size.x, 130}}}).Owner();
    // Offer and countdown occupy the same spot in the slot, so the countdown starts hidden. Its
    // label is a child of the pill and is hidden along with it.
    booster.panelForPurchased->SetActive(false);
    booster.remainingTimeText = content::AddLabel(*booster.panelForPurchased, "", {{30, 0}, {{300, 100}}},
                                                  {.size = theme::kHeadingSize});
    content::AddIcon(slot, icon, {-220, 0}, 170);
    return booster;
}

}  // namespace

UniversalAdsController& AddDemoAds(std::filesystem::path clip) {
    SceneObject& root = engine::CreateObject("Ads");
    SceneObject& screen = content::MakeCanvas(root.AddChild("Ad screen"), content::order::kAdCard).Owner();
    // Just the child screen starts inactive. The video player and the controller sit on the root,
    // which stays active.
    screen.SetActive(false);
    content::AddScrim(screen, "Backdrop").color = theme::kPanel;
    content::AddLabel(screen, "广告", {{0, 820}, {{600, 150}}}, {.size = theme::kTitleSize});
    root.Add<engine::VideoPlayer>().screen =
        content::AddImage(screen, "Video", nullptr, {{}, {{1350, 1350}}});

    auto& ads = root.Add<UniversalAdsController>();
    ads.enableDebugAdNetwork = true;
    ads.durationForPrepearingVideoAd = ads.durationForPrepearingRewardVideoAd = 2.0f;
    ads.videoAdClip = std::move(clip);
    ads.afterAdSprite = content::sprites::Of(Icon::Trophy);
    ads.cameraReference = screen;
    ads.afterAdImageReference = content::AddImage(screen, "After", nullptr, {{0, 330}, {{560, 560}}}).Owner();
    // Skip and Close share this place, so they cover each other if both are shown.
    const content::Place below{{0, -860}, {{520, 170}}};
    ads.skipButtonReference =
        content::AddButton(screen, "Skip", below, {theme::kInfo, Icon::Next, "跳过"}).button.Owner();
    ads.closeButtonReference =
        content::AddButton(screen, "Close", below, {theme::kAccent, Icon::Close, "关闭"}).button.Owner();
    return ads;
}

GlobalMonetizationStateController& AddBoosters() {
    SceneObject& root = engine::CreateObject("Boosters");
    SceneObject& screen = content::MakeCanvas(root.AddChild("Panels")).Owner();
    auto& boosters = root.Add<GlobalMonetizationStateController>();
    boosters.earningBooster = AddBooster(screen, "Earning", 760, Icon::Coin, theme::kGo);
    boosters.waterPowerBooster = AddBooster(screen, "Water", 540, Icon::Bolt, theme::kInfo);
    return boosters;
}

}  // namespace test
