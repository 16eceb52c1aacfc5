/*
 * Builds the consent dialog and the A/B test panel, whose behaviour lies in the SDK's controllers.
 * Each furnishing function adds its controller to the root, builds a card that starts hidden, and
 * stores the widgets in the controller's fields; a field left out here leaves the controller
 * without that widget. The links and the experiments are not built here but handed over as
 * templates, along with the column meant to hold them. The layout is in fixed units measured down
 * from the top of the card, so a change to one band has to be checked against its neighbours.
 */
#include "content/startup/sdk_dialogs.h"

#include "content/ui/column.h"
#include "content/ui/dialog.h"
#include "sdk/ab/test_ab_controller.h"
#include "sdk/consent/gdpr_flow_controller.h"

namespace content {
namespace {

using engine::SceneObject;
using VantorSDK::GDPRFlowController;

constexpr glm::vec2 kCardSize{1140, 1780};
// Leaves 70 units free on either side of the card.
constexpr float kInnerWidth = 1000.0f;
constexpr LabelStyle kHeading{
    .size = 72, .color = theme::kInk, .fit = engine::TextFit::Wrap, .outlined = false};
constexpr LabelStyle kBody{.size = 47,
                           .color = theme::kPanelLight,
                           .alignment = engine::align::kTop,
                           .fit = engine::TextFit::Wrap,
                           .outlined = false};

/// A band across the card, from `depth` below its top.
Place Band(float depth, float height) {
    // A place gives the centre, and y runs upwards: `Band(390, 880)` is centred at -830 and so
    // reaches from 390 to 1270 below the top.
    return {{0, -depth - height / 2}, {{kInnerWidth, height}}, anchor::kTop};
}

/// Makes `canvas` a canvas with a hidden dialog on it, and returns the dialog's card.
SceneObject& AddDialogCard(SceneObject& canvas, std::string title, engine::Color color) {
    MakeCanvas(canvas, order::kDialog);
    SceneObject& dialog = AddScrim(canvas, "Dialog").Owner();
    // Hides the dialog and not the canvas, so the controller on the canvas stays active while its
    // dialog is closed.
    dialog.SetActive(false);
    // Callers find the dialog again as the parent of this card, so the card has to stay its direct
    // child.
    return AddRibbonCard(dialog, {{0, 20}, kCardSize}, std::move(title), color);
}

// At the default depth the heading ends 350 below the top, so what follows on a page has to start
// lower than that.
engine::Label& AddHeading(SceneObject& page, std::string text, float depth = 150) {
    engine::Label& heading = AddLabel(page, std::move(text), Band(depth, 200), kHeading);
    heading.bold = true;
    return heading;
}

// `place` sets the row within the page, while the icon and the text sit at fixed offsets from the
// row's middle.
SceneObject& AddIconRow(SceneObject& page, Place place, Icon icon, engine::Color color, std::string text,
                        float textWidth) {
    SceneObject& row = AddImage(page, "Row", sprites::Rounded(), place, kRowColor).Owner();
    AddIcon(row, icon, {-390, 0}, 140, color);
    LabelStyle style = kHeading;
    style.size = theme::kTextSize;
    style.alignment = engine::align::kLeft;
    // The shift by half the width keeps the left edge at -280, clear of the icon, whatever the
    // width. A text of 740 is centred at 90 and ends at 460; one of 480 is centred at -40 and ends
    // at 200, which leaves room for a toggle.
    AddLabel(row, std::move(text), {{textWidth / 2 - 280, 0}, {{textWidth, 180}}}, style);
    return row;
}

void AddIntroPage(SceneObject& page, GDPRFlowController& flow) {
    flow.introHeader = AddHeading(page, "");
    flow.introBody = AddLabel(page, "", Band(390, 880), kBody);
}

void AddBenefitsPage(SceneObject& page, GDPRFlowController& flow) {
    flow.benefitsTitle = AddHeading(page, "");
    AddIconRow(page, Band(410, 240), Icon::Wheel, theme::kInfo, "Gameplay that is tuned to the way you drive",
               740);
    AddIconRow(page, Band(690, 240), Icon::Shield, theme::kGo, "Fewer crashes, except the ones you enjoy",
               740);
    AddIconRow(page, Band(970, 240), Icon::Coin, {}, "Relevant ads that keep the game free", 740);
}

// The plate, the button and the link component share the root, so the whole row can be pressed and
// not just its text.
void FurnishLink(SceneObject& root) {
    engine::Widget::Of(root).SetSize({kInnerWidth, 65});
    auto& plate = root.Add<engine::Image>();
    plate.sprite = sprites::Rounded();
    plate.borderScale = 0.5f;
    plate.color = theme::kInfo.WithAlpha(0.15f);
    root.Add<engine::Button>();
    AddLabel(
        root, "", kWholeParent,
        {.size = 34, .color = theme::kInfo.Shaded(0.7f), .fit = engine::TextFit::Wrap, .outlined = false});
    root.Add<VantorSDK::QuickLinkButton>();
}

void AddOptionsPage(SceneObject& page, GDPRFlowController& flow) {
    AddHeading(page, "Your data, your choice");
    SceneObject& analytics =
        AddIconRow(page, Band(370, 220), Icon::Settings, theme::kInfo, "Analytics and support", 480);
    flow.analyticsToggle = AddToggle(analytics, "Analytics toggle", {360, 0});
    SceneObject& ads = AddIconRow(page, Band(620, 220), Icon::Video, theme::kAccent, "Personalised ads", 480);
    flow.adsToggle = AddToggle(ads, "Ads toggle", {360, 0});

    AddLabel(page, "Our partners' privacy policies", Band(900, 70), kBody);
    // Ends 1295 below the top, 45 short of the button that the pages share.
    flow.linkRoot = AddColumn(page, "Links", Band(985, 310), 14).GetTransform();
    flow.linkTemplate = engine::ObjectTemplate("Link", &FurnishLink);
}

// The bands follow closely: the sign ends at 630, the heading runs from 640 to 840, and the body
// starts at 860.
void AddWarningPage(SceneObject& page, GDPRFlowController& flow) {
    AddImage(page, "Sign", sprites::Of(Icon::Warning), Band(210, 420));
    AddHeading(page, "Are you sure?", 640);
    flow.warningBody = AddLabel(page, "", Band(860, 400), kBody);
    flow.warningBody->fontSize = theme::kTextSize;
}

void FurnishConsent(SceneObject& root) {
    auto& flow = root.Add<GDPRFlowController>();
    SceneObject& card = AddDialogCard(root, "Privacy", theme::kInfo);
    // The scrim with the card on it. Were this the canvas itself, closing the dialog would also
    // switch off the controller and the button that reopens it.
    flow.root = card.GetTransform().Parent()->Owner();

    SceneObject& pages = AddGroup(card, "Pages");
    // The controller gets this parent and no reference to the single pages, so treat their order,
    // number and names as something it may depend on.
    flow.panelRoot = pages.GetTransform();
    AddIntroPage(AddGroup(pages, "Intro"), flow);
    AddBenefitsPage(AddGroup(pages, "Benefits"), flow);
    AddOptionsPage(AddGroup(pages, "Options"), flow);
    AddWarningPage(AddGroup(pages, "Warning"), flow);

    // On the card and not on a page, so the two buttons serve every page. They take up 1340 to
    // 1520 and 1550 to 1700 of the card's 1780.
    const ButtonParts proceed = AddButton(card, "Proceed", Band(1340, 180), {.icon = Icon::Tick, .text = ""});
    flow.proceedButton = proceed.button;
    flow.proceedText = proceed.label;
    const ButtonParts other = AddButton(card, "Other", Band(1550, 150),
                                        {.color = theme::kPanelLight, .icon = Icon::Settings, .text = ""});
    flow.paranoiaButton = other.button;
    flow.paranoiaText = other.label;

    const Place corner{{110, -460}, {{150, 150}}, anchor::kTopLeft};
    // A child of the root, beside the dialog, so that it can be seen and pressed while the dialog
    // is hidden.
    flow.disruptiveButton =
        AddButton(root, "Reopen consent", corner, {.color = theme::kInfo, .icon = Icon::Shield}).button;
}

void FurnishExperimentRow(SceneObject& root) {
    engine::Widget::Of(root).SetSize({kInnerWidth, 300});
    AddImage(root, "Plate", sprites::Rounded(), kWholeParent, kRowColor);
    // An arrow at 395 reaches from 320 to 470: 20 clear of the value's pill, which ends at 300,
    // and inside the plate, which ends at 500.
    const auto addArrow = [&](const char* name, Icon icon, float x) -> engine::Button& {
        return AddButton(root, name, {{x, -50}, {{150, 150}}}, {.color = theme::kInfo, .icon = icon}).button;
    };

    auto& row = root.Add<VantorSDK::TestABDataChangeUI>();
    row.typeTitleText = AddLabel(root, "", {{0, 88}, {{900, 90}}}, {.color = theme::kInk, .outlined = false});
    row.valueText =
        AddLabel(AddPill(root, "Value", {{0, -50}, {{600, 120}}}).Owner(), "", {{0, 2}, {{530, 110}}});
    row.prevValueButton = addArrow("Previous", Icon::Back, -395);
    row.nextValueButton = addArrow("Next", Icon::Next, 395);
}

void FurnishABPanel(SceneObject& root) {
    auto& panel = root.Add<VantorSDK::TestABController>();
    SceneObject& card = AddDialogCard(root, "A/B 测试", theme::kAccent);
    panel.root = card.GetTransform().Parent()->Owner();
    // Exactly four rows of 300 with three gaps of 30 make up the 1290; a taller row or a wider gap
    // costs the fourth its room.
    panel.spawnRoot = AddColumn(card, "Experiments", Band(180, 1290), 30).GetTransform();
    panel.moduleTemplate = engine::ObjectTemplate("Experiment", &FurnishExperimentRow);
    panel.applyButton = AddButton(card, "Apply", {{0, 160}, {{640, 190}}, anchor::kBottom},
                                  {.icon = Icon::Tick, .text = "应用"})
                            .button;
}

}  // namespace

engine::ObjectTemplate ConsentTemplate() {
    return {"Consent", &FurnishConsent};
}

engine::ObjectTemplate ABPanelTemplate() {
    return {"A/B panel", &FurnishABPanel};
}

}  // namespace content
