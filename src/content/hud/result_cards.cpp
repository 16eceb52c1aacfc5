/*
 * Builds the two screens that end a level, each a hidden group over the canvas with a card,
 * earnings and one button. The success screen has a second card for the next part to unlock. All
 * of it is made in advance and returned as references, through which other code can fill in
 * amounts and pictures. Within a screen, what is added first lies behind: scrim, rays or glow,
 * emblem, then card.
 */
#include "content/hud/result_cards.h"

#include "content/ui/dialog.h"
#include "content/ui/flourishes.h"
#include "content/ui/widgets.h"
#include "game/flow/result_panels.h"

namespace content {
namespace {

constexpr float kCardWidth = 1020.0f;
constexpr glm::vec2 kButtonSize{640, 190};

/// Keeps one image as full as another.
class FillFollower : public engine::Component {
public:
    engine::Ref<engine::Image> leader;
    engine::Ref<engine::Image> follower;

protected:
    // Copied in the late frame, after the ordinary updates, so whatever animates the fill moves
    // the ring too: a fill of 0.4 gives a ring of 0.4.
    void OnLateFrame() override { follower->fillAmount = leader->fillAmount; }
};

// At 25 times its size, the scrim still covers the canvas while the screen is scaled to 0.04. It
// is added first, so it lies behind all that follows.
engine::SceneObject& AddHiddenScreen(engine::SceneObject& canvas, std::string name) {
    engine::SceneObject& screen = AddGroup(canvas, std::move(name));
    screen.SetActive(false);
    // Large enough to cover the canvas while the screen is still growing from its centre.
    AddScrim(screen, "Scrim").GetTransform().SetLocalScale(25.0f);
    return screen;
}

engine::SceneObject& AddCard(engine::SceneObject& screen, float top, float height, std::string title,
                             engine::Color ribbonColor) {
    // Turns a top edge into the middle that the card is placed by: a top of 460 and a height of
    // 810 give 55, with the lower edge at -350.
    return AddRibbonCard(screen, {{0, top - height / 2}, {{kCardWidth, height}}}, std::move(title),
                         ribbonColor);
}

/// Returns the label of the amount. `depth` is measured from the card's top.
engine::Label& AddEarningsRow(engine::SceneObject& card, float depth, Icon icon, engine::Color iconColor,
                              std::string text) {
    // `text` is copied here as the row's name and moved into the label below, so this has to come
    // first.
    auto& row = AddPill(card, text, {{0, -depth}, {{880, 140}}, anchor::kTop}, kRowColor).Owner();
    AddIcon(row, icon, {-360, 0}, 104, iconColor);
    AddLabel(row, std::move(text), {{-130, 0}, {{320, 100}}},
             {.color = theme::kInk, .alignment = engine::align::kLeft, .outlined = false});
    AddIcon(row, Icon::Coin, {365, 0}, 100);
    return AddLabel(row, "0", {{160, 0}, {{270, 120}}},
                    {.size = theme::kHeadingSize, .color = theme::kCoin, .alignment = engine::align::kRight});
}

EarningsLabels AddEarnings(engine::SceneObject& card) {
    return {
        .race = AddEarningsRow(card, 245, Icon::Skull, {}, "击杀奖励"),
        .bonus = AddEarningsRow(card, 410, Icon::Flag, {}, "通关奖励"),
    };
}

engine::Button& AddCardButton(engine::SceneObject& card, std::string name, ButtonStyle style) {
    return AddButton(card, std::move(name), {{0, 160}, kButtonSize, anchor::kBottom}, std::move(style))
        .button;
}

UnlockCard AddUnlockCard(engine::SceneObject& screen) {
    constexpr glm::vec2 kRingAt{-270, 8};
    // Spans -390 to -830, which leaves 40 units below the success card's lower edge at -350.
    auto& root = AddPanel(screen, "Unlock", {{0, -610}, {{kCardWidth, 440}}}, theme::kPanelLight).Owner();
    root.SetActive(false);

    engine::Image& halo = AddRays(root, kRingAt, 760, theme::kTrim);
    halo.Owner().SetActive(false);
    AddImage(root, "Plate", sprites::Disc(), {kRingAt, glm::vec2(340)}, theme::kCard);
    engine::Image& ring = AddRing(root, "Ring", kRingAt, 370, theme::kGo);

    const Place picture{kRingAt, glm::vec2(230)};
    // The dark silhouette lies under a fill that starts at 0, so at first it alone is seen. Both
    // show a padlock until they are given another picture.
    engine::Image& silhouette =
        AddImage(root, "Silhouette", sprites::Of(Icon::Lock), picture, {0.1f, 0.12f, 0.2f, 0.45f});
    engine::Image& fill = AddImage(root, "Fill", sprites::Of(Icon::Lock), picture);
    fill.fillMethod = engine::FillMethod::Vertical;
    fill.fillAmount = 0.0f;
    root.Add<FillFollower>([&](FillFollower& link) {
        link.leader = fill;
        link.follower = ring;
    });

    AddLabel(root, "解锁新零件", {{210, 95}, {{500, 100}}}, {.size = 68});
    engine::Label& percentage =
        AddLabel(root, "0%", {{210, -50}, {{500, 170}}}, {.size = 140, .color = theme::kTrim});
    // In the order of the fields of `UnlockCard`. `silhouette` and `fill` have the same type, so
    // swapping them would still compile.
    return {root, halo.Owner(), silhouette, fill, percentage};
}

}  // namespace

SuccessPanel AddSuccessPanel(engine::SceneObject& canvas) {
    constexpr float kCardTop = 460.0f;
    engine::SceneObject& screen = AddHiddenScreen(canvas, "Success");
    AddRays(screen, {0, kCardTop + 230}, 1500, theme::kTrim);
    PopInWhenShown(AddIcon(screen, Icon::Trophy, {0, kCardTop + 290}, 480).Owner(), 0.15f);

    engine::SceneObject& card = AddCard(screen, kCardTop, 810, "胜利!", theme::kGo);
    auto& handler = screen.Add<SuccessHandler>();
    handler.nextButton = AddCardButton(card, "Next", {.icon = Icon::Next, .text = "下一关"});
    // It is full size just as it starts to take clicks.
    PopInWhenShown(handler.nextButton->Owner(), SuccessHandler::kNextDelay - 0.25f);
    return {handler, AddEarnings(card), AddUnlockCard(screen)};
}

FailurePanel AddFailurePanel(engine::SceneObject& canvas) {
    constexpr float kCardTop = 300.0f;
    engine::SceneObject& screen = AddHiddenScreen(canvas, "Failure");
    AddImage(screen, "Glow", sprites::Glow(), {{0, kCardTop + 240}, glm::vec2(1200)}, theme::kDanger);
    PopInWhenShown(AddIcon(screen, Icon::Skull, {0, kCardTop + 290}, 440).Owner(), 0.15f);

    engine::SceneObject& card = AddCard(screen, kCardTop, 780, "失败", theme::kDanger);
    const EarningsLabels earnings = AddEarnings(card);
    // Hides the label's parent rather than the label, so that the pill, its icon and its coin go
    // too. The label still exists, so the returned `bonus` can be written to.
    earnings.bonus->GetTransform().Parent()->Owner().SetActive(false);
    // Takes the hidden row's place: 370 to 470 below the card's top, where the row ran from 340 to
    // 480.
    AddLabel(card, "改装一下，再试一次！", {{0, -420}, {{880, 100}}, anchor::kTop},
             {.color = theme::kPanelLight, .outlined = false});

    auto& handler = screen.Add<FailureHandler>();
    handler.retryButton =
        AddCardButton(card, "Retry", {.color = theme::kInfo, .icon = Icon::Retry, .text = "重试"});
    return {handler, earnings};
}

}  // namespace content
