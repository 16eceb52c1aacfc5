/*
 * Lays out the interface kit on a single screen: pictograms, labels, buttons, shop cards and a
 * panel of live widgets. The kit's own canvas holds the background and most samples, while the
 * widget panel makes a canvas of its own and can therefore be used without the rest.
 */
#include "scenes/interface_scenes.h"

#include "content/ui/widgets.h"
#include "scenes/single_scene.h"

namespace test {
namespace {

using namespace content;
using engine::SceneObject;

void AddIconSheet(SceneObject& screen) {
    constexpr int kColumns = 8;
    constexpr float kPitch = 155.0f;
    SceneObject& sheet =
        AddPanel(screen, "Pictograms", {{0, 610}, {{1290, 690}}}, theme::kPanelLight).Owner();
    for (int i = 0; i < kIconCount; ++i) {
        const int row = i / kColumns;
        // Cells are counted from the sheet's middle, with 3.5 columns to each side. Icon 9 falls
        // in row 1, column 1, so its cell is (-2.5, 0.55) and its place (-387.5, 85.25). Four rows
        // fit the panel, hence at most 32 icons; a fifth would be centred 380 below the middle,
        // outside the half height of 345.
        const glm::vec2 cell(float(i % kColumns) - 3.5f, 1.55f - float(row));
        AddIcon(sheet, Icon(i), cell * kPitch, 140);
    }
}

void AddTopRow(SceneObject& screen) {
    AddLabel(screen, "关卡 12", {{300, -120}, {{500, 120}}, anchor::kTopLeft},
             {.size = theme::kHeadingSize, .alignment = engine::align::kLeft});
    SceneObject& counter = AddPill(screen, "Coins", {{-220, -120}, {{340, 100}}, anchor::kTopRight}).Owner();
    AddIcon(counter, Icon::Coin, {-150, 0}, 130);
    AddLabel(counter, "2,450", {{35, 0}, {{230, 100}}}, {.size = 64});
}

// Cards are 300 wide, so the callers' steps of 320 leave gaps of 20. The one colour tints both the
// rays and the icon.
void AddShopCard(SceneObject& screen, float x, Icon icon, engine::Color color, ButtonStyle button) {
    SceneObject& card = AddPanel(screen, "Card", {{x, -170}, {{300, 380}}}, theme::kCard).Owner();
    AddImage(card, "Rays", sprites::Sunburst(), {{0, 60}, {{290, 290}}}, color);
    AddIcon(card, icon, {0, 60}, 190, color);
    AddButton(card, "Buy", {{0, -110}, {{260, 110}}}, std::move(button));
}

void BuildKit() {
    // The order of -1 puts this canvas, with its screen-filling sky, behind the one that
    // BuildWidgetPanel creates.
    SceneObject& screen = CreateCanvas("Kit", -1).Owner();
    AddScrim(screen, "Sky").color = engine::Color::Hex(0x6EC6FF);
    AddTopRow(screen);
    AddIconSheet(screen);

    AddButton(screen, "Start", {{-390, 145}, {{500, 180}}}, {.icon = Icon::Play, .text = "开始"});
    AddButton(screen, "Retry", {{110, 145}, {{430, 160}}}, {theme::kAccent, Icon::Retry, "重试"});
    AddButton(screen, "Close", {{480, 145}, {{160, 160}}}, {theme::kDanger, Icon::Close});

    AddShopCard(screen, -480, Icon::Wheel, theme::kBoost, {.text = "<sprite=0> 50"});
    AddShopCard(screen, -160, Icon::Block, theme::kTrim, {.text = "<sprite=0> 12500"});
    AddShopCard(screen, 160, Icon::Weapon, theme::kAccent, {theme::kInfo, Icon::Video, "免费"});
    AddShopCard(screen, 480, Icon::Cockpit, theme::kLocked, {theme::kLocked, Icon::Lock});
    BuildWidgetPanel();
}

}  // namespace

void BuildWidgetPanel() {
    SceneObject& screen = CreateCanvas("Widgets").Owner();
    SceneObject& panel = AddPanel(screen, "Panel", {{0, 410}, {{1290, 760}}, anchor::kBottom}).Owner();

    const BarParts health = AddBar(panel, "Health", {{-270, 290}, {{560, 64}}}, theme::kDanger, Icon::Heart);
    // The fill and the text are set separately and must be kept in step by hand: 750 of 1500 is
    // 0.5.
    health.fill.fillAmount = 0.5f;
    health.label.text = "750/1500";
    AddBar(panel, "Speed", {{-270, 180}, {{560, 64}}}, theme::kBoost, Icon::Bolt).fill.fillAmount = 0.8f;

    engine::Image& ring = AddRing(panel, "Ring", {170, 235}, 200, theme::kTrim);
    ring.fillAmount = 0.7f;
    AddLabel(ring.Owner(), "70%", kWholeParent, {.size = theme::kSmallTextSize});
    AddToggle(panel, "Sound", {450, 295}, true);
    AddToggle(panel, "Vibration", {450, 175});

    engine::Slider& slider = AddSlider(panel, "Slider", {-280, 30}, 580);
    // The slider takes its first value from the ring, so the two agree before anyone drags.
    slider.SetValue(ring.fillAmount);
    // The callback holds a reference to the ring and is bound to it as its owner. From then on,
    // dragging the slider fills or empties the ring.
    slider.onChanged.Bind(&ring, [&ring](float value) { ring.fillAmount = value; });
    AddButton(panel, "Next", {{340, 20}, {{460, 150}}}, {.icon = Icon::Next, .text = "下一关"});

    SceneObject& card = AddPanel(panel, "Card", {{0, -210}, {{1210, 250}}}, theme::kCard).Owner();
    // One text exercises wrapping, Chinese beside Latin letters, an inline sprite, a line break
    // written as a carriage return with a newline, and the colour, bold, italic, underline and
    // strike tags.
    AddLabel(
        card,
        "把<color=#F2542D>轮子</color>和武器拖到车上，冲过僵尸，每关可得 <sprite=0> 100。This line wraps.\r\n"
        "<b>粗体 Bold</b> <i>斜体 Italic</i> <u>下划线</u> <s>删除线</s>",
        {{0, 5}, {{1130, 220}}},
        {.size = 52, .color = theme::kInk, .fit = engine::TextFit::Wrap, .outlined = false});
}

engine::EngineSettings InterfaceKitScene() {
    return SingleScene(BuildKit);
}

}  // namespace test
