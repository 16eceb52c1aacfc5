/*
 * Drives a simulated pointer over widgets and checks who hears which event and what the controls
 * do with it. Recorder writes the events it hears into one string, so a single comparison covers
 * both their kind and their order. The fixture's button counts its clicks, which lets tests tell a
 * completed click from a press that went elsewhere. Most positions are the middle of the screen,
 * where widgets without an offset land, or a corner away from them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ui/widgets.h"
#include "support/widget_presses.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The middle of a screen of 1080 by 1920 pixels. These are pixels, not canvas units: one canvas
// unit is 0.8 pixels here.
constexpr glm::vec2 kCentre{540, 960};
constexpr glm::vec2 kCorner{50, 50};

struct Recorder final : Component,
                        PointerDownHandler,
                        PointerUpHandler,
                        PointerDragHandler,
                        PointerClickHandler,
                        PointerEnterHandler,
                        PointerExitHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerDrag(const PointerEvent&) override { heard += "drag "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }

    std::string heard;
};

struct PointerTest : testing::Test {
    // Returns the parts so that a test can reach the moving face as well as the button; clicks are
    // counted on the fixture, across all buttons made this way.
    content::ButtonParts AddButton(SceneObject& parent) {
        const auto parts =
            content::AddButton(parent, "Button", {{}, {{300, 150}}}, {.icon = content::Icon::Play});
        parts.button.onClick.Bind([this] { ++clicks; });
        return parts;
    }

    test::TestEngine game;
    SceneObject& screen = content::CreateCanvas("Canvas").Owner();
    int clicks = 0;
};

// The recorder sits on the parent while the pointer hits the child picture, so whatever is heard
// has climbed one level.
TEST_F(PointerTest, EventsBubbleToTheHandlerAboveTheGraphic) {
    SceneObject& slot = content::AddGroup(screen, "Slot");
    const auto& recorder = slot.Add<Recorder>();
    content::AddTouchArea(slot, "Picture", {{}, {{200, 200}}});

    game.Click(kCentre);

    EXPECT_EQ(recorder.heard, "enter down up click exit ");
}

// The smaller area is added later and so lies on top. Three still frames give no drag. After the
// move the pressed area has lost the pointer but still gets the drag and the release, without a
// click, as the release is not over it.
TEST_F(PointerTest, ADragStaysWithWhatTookThePressWhileOthersAreOnlyEntered) {
    const auto& other = content::AddTouchArea(screen, "Other").Add<Recorder>();
    const auto& pressed = content::AddTouchArea(screen, "Pressed", {{}, {{200, 200}}}).Add<Recorder>();

    game.Press(kCentre);
    game.Step(3);
    game.MoveTo(kCorner);
    game.Release();

    EXPECT_EQ(pressed.heard, "enter down exit drag up ");
    EXPECT_EQ(other.heard, "enter exit ");
}

// The face rises when the held pointer leaves and dips again when it returns, and releasing there
// still counts as one click. The recorder on the screen hears the pointer come and go twice, but
// no press, drag or click, because the button takes those.
TEST_F(PointerTest, AButtonDipsWhileHeldAndKeepsThePressFromWhatIsAboveIt) {
    const auto& around = screen.Add<Recorder>();
    const Transform& face = AddButton(screen).face.GetTransform();
    const float raised = face.LocalPosition().y;

    game.Press(kCentre);
    EXPECT_LT(face.LocalPosition().y, raised - 5.0f);
    game.MoveTo(kCorner);
    EXPECT_NEAR(face.LocalPosition().y, raised, 1e-3f);
    game.MoveTo(kCentre);
    EXPECT_LT(face.LocalPosition().y, raised - 5.0f);
    game.Release();

    EXPECT_NEAR(face.LocalPosition().y, raised, 1e-3f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(around.heard, "enter exit enter exit ");
}

TEST_F(PointerTest, WhatKeepsAClickFromAButton) {
    using Change = std::function<void(SceneObject & pane, Button&)>;
    // The canvas made here is not part of the pane, so it outlives its case. One behind does not
    // disturb the cases after it, but one in front would cover them all, so that case must stay
    // last.
    const auto addCanvas = [](int order) {
        content::AddScrim(content::CreateCanvas("Other", order).Owner(), "Scrim");
    };
    // Each case alters a fresh pane with a working button in it, and says whether one click should
    // still get through.
    const struct {
        const char* name;
        Change change;
        int clicks;
    } cases[] = {
        {"a label over it", [](auto& pane, auto&) { content::AddLabel(pane, "字", content::kWholeParent); },
         1},
        {"a canvas behind", [&](auto&, auto&) { addCanvas(-1); }, 1},
        {"disabled button", [](auto&, auto& button) { button.SetEnabled(false); }, 0},
        {"inactive pane", [](auto& pane, auto&) { pane.SetActive(false); }, 0},
        {"disabled nested canvas", [](SceneObject& pane, auto&) { pane.Add<Canvas>().SetEnabled(false); }, 0},
        {"passive group", [](SceneObject& pane, auto&) { pane.Add<FadeGroup>().blocksPointer = false; }, 0},
        {"a later sibling", [](auto& pane, auto&) { content::AddScrim(pane, "Scrim"); }, 0},
        {"a canvas in front", [&](auto&, auto&) { addCanvas(1); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        SceneObject& pane = content::AddGroup(screen, "Pane");
        Button& button = AddButton(pane).button;
        c.change(pane, button);

        // The query must agree with what a real click then does, so both are held to the same
        // number.
        EXPECT_EQ(CanBePressed(button.Owner()), c.clicks == 1);
        game.Click(kCentre);
        EXPECT_EQ(clicks, c.clicks);
        // Removes the button with its pane, so the next case is not clicking through leftovers of
        // this one.
        DestroyNow(pane);
    }
}

// The screen goes while its own press is being handled, so the release that follows has no target:
// nothing is clicked and the pointer is over nothing.
TEST_F(PointerTest, AHandlerMayDestroyItsOwnScreen) {
    AddButton(screen).button.Owner().Add<PointerRelay>().onDown.Bind(
        [&](const PointerEvent&) { DestroyNow(screen); });

    game.Click(kCentre);

    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(IsPointerOverInterface());
}

TEST_F(PointerTest, AToggleFlipsAndReportsOnlyChanges) {
    Toggle& toggle = content::AddToggle(screen, "Toggle", {}, true);
    std::vector<bool> changes;
    toggle.onChanged.Add([&](bool on) { changes.push_back(on); });

    // The toggle starts on, so this changes nothing and must not be reported. The two clicks then
    // turn it off and on, giving false, true.
    toggle.SetOn(true);
    test::Click(game, "Toggle");
    EXPECT_FALSE(toggle.onMark->IsActive());
    test::Click(game, "Toggle");

    EXPECT_THAT(changes, ElementsAre(false, true));
    EXPECT_TRUE(IsPointerOverInterface());
}

// The track is 500 units, or 400 pixels. 100 pixels right of the middle is a quarter of it
// further, so 0.5 + 0.25 = 0.75, and 0.75 of 8 is 6. The corner lies far beyond the left end and
// must give exactly 0.
TEST_F(PointerTest, ASliderFollowsThePointerWithinItsRange) {
    Slider& slider = content::AddSlider(screen, "Slider", {}, 500);
    slider.maxValue = 8.0f;

    game.Press(kCentre + glm::vec2(100, 0));
    EXPECT_NEAR(slider.Value(), 6.0f, 1e-3f);
    EXPECT_NEAR(slider.fill->fillAmount, 0.75f, 1e-3f);
    EXPECT_NEAR(slider.handle->ScreenCentre().x, kCentre.x + 100, 0.01f);

    game.MoveTo(kCorner);
    EXPECT_EQ(slider.Value(), 0.0f);
}

}  // namespace
}  // namespace engine
