/*
 * Lays out the strip and the full-screen card of the game's own advertisement and offers them to
 * the ad service as two functions. Both are built from the same helpers for the tag, the badges
 * and the title, and the service calls them with the root to fill. The card also needs a picture
 * of the vehicle, which comes through `AdVehiclePicture`, so other callers share the texture that
 * the card uses.
 */
#include "content/startup/house_ad_look.h"

#include "content/startup/splash_tableau.h"
#include "content/startup/title.h"
#include "content/ui/flourishes.h"
#include "content/ui/widgets.h"
#include "engine/core/static.h"
#include "engine/render/portrait.h"
#include "engine/scene/object_template.h"

namespace content {
namespace {

// `position` is measured from `anchor`, so its signs depend on it: the banner's tag goes left from
// the right edge, the card's goes right and up from the bottom left corner.
void AddAdTag(engine::SceneObject& parent, glm::vec2 position, glm::vec2 anchor) {
    auto& tag = AddPill(parent, "Tag", {position, {{130, 60}}, anchor}, theme::kLocked).Owner();
    AddLabel(tag, "广告", kWholeParent, {.size = 38, .outlined = false});
}

// The icon is sized from the badge, so one 200 wide gets an icon of 152 and the gloss still shows
// around it.
void AddBadge(engine::SceneObject& parent, Icon icon, glm::vec2 position, float size, engine::Color color) {
    auto& badge = AddImage(parent, "Badge", sprites::Gloss(), {position, glm::vec2(size)}, color).Owner();
    AddIcon(badge, icon, {}, size * 0.76f);
}

void FurnishBanner(engine::SceneObject& root, engine::Color background) {
    MakeCanvas(root, order::kBanner);
    // Centred in the banner's height but 22 shorter, which leaves 11 units free above and below.
    const Place place{{0, theme::kBannerHeight / 2}, {{1130, theme::kBannerHeight - 22}}, anchor::kBottom};
    engine::Image& panel = AddPanel(root, "Strip", place, background * theme::kCard);
    panel.borderScale = 0.8f;
    engine::SceneObject& strip = panel.Owner();

    AddBadge(strip, Icon::Cockpit, {-495, 6}, 92, theme::kAccent);
    AddTitle(strip, {-255, 8}, 340);
    AddLabel(strip, kSlogan, {{160, 6}, {{450, 100}}},
             {.size = theme::kSmallTextSize, .color = theme::kInk, .outlined = false});
    AddAdTag(strip, {-90, 6}, anchor::kRight);
}

/// The same on every card, so it is rendered once and kept: rendered again, its samples and copies came on
/// top of all that the level ending under the card still holds, and so set the peak of the memory at each
/// Next.
engine::Static<std::shared_ptr<engine::Texture>> vehiclePicture([] {
    // Four to three, like the 760 by 570 at which the card draws it; change one without the other
    // and the vehicle is stretched.
    engine::Portrait portrait{.size = {640, 480}, .viewAngles = {18, -140, 0}};
    portrait.Add(engine::ObjectTemplate("Show vehicle", &FurnishShowVehicle).Prototype());
    return engine::RenderToTexture(std::move(portrait));
});

void AddSteps(engine::SceneObject& card) {
    const struct {
        Icon icon;
        const char* text;
        engine::Color color;
    } steps[] = {{Icon::Block, "造车", theme::kInfo},
                 {Icon::Wheel, "飙车", theme::kAccent},
                 {Icon::Skull, "撞僵尸", theme::kGo}};

    // Three steps land at -320, 0 and 320, centred on the card; a fourth at 640 would lie outside
    // its half width of 550.
    float x = -320.0f;
    for (const auto& step : steps) {
        AddBadge(card, step.icon, {x, -250}, 200, step.color);
        AddLabel(card, step.text, {{x, -410}, {{280, 80}}}, {.color = theme::kInk, .outlined = false});
        x += 320.0f;
    }
}

// Both buttons are bound to the same `close`, so it must not be moved into the first.
void FurnishCard(engine::SceneObject& root, std::function<void()> close) {
    MakeCanvas(root, order::kAdCard);
    AddScrim(root, "Backdrop").color = theme::kPanel;
    AddRays(root, {0, 330}, 3000, theme::kPanelLight);

    auto& card = AddPanel(root, "Card", {{0, 0}, {{1100, 1560}}}, theme::kCard).Owner();
    auto& picture =
        AddImage(card, "Picture", sprites::Rounded(), {{0, 325}, {{1020, 830}}}, theme::kInfo).Owner();
    AddRays(picture, {0, -20}, 800, engine::colors::kWhite.WithAlpha(0.6f));
    AddImage(picture, "Vehicle", std::make_shared<engine::Sprite>(AdVehiclePicture()),
             {{0, -110}, {{760, 570}}});
    AddTitle(picture, {0, 265}, 880);
    AddAdTag(picture, {90, 55}, anchor::kBottomLeft);
    AddSteps(card);

    AddButton(card, "Continue", {{0, -610}, {{640, 180}}}, {.icon = Icon::Play, .text = "继续游戏"})
        .button.onClick.Bind(close);
    AddButton(card, "Close", {{-20, -20}, {{150, 150}}, anchor::kTopRight},
              {.color = theme::kDanger, .icon = Icon::Close})
        .button.onClick.Bind(close);
}

}  // namespace

std::shared_ptr<engine::Texture> AdVehiclePicture() {
    return *vehiclePicture;
}

engine::HouseAds::Look HouseAdLook() {
    return {.banner = &FurnishBanner, .card = &FurnishCard};
}

}  // namespace content
