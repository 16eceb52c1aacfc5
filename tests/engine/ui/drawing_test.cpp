/*
 * Renders real frames and checks the interface by the colours that reach the picture. The fixture
 * puts a black backdrop on a canvas; a test adds widgets over it, then either samples one canvas
 * point or measures the box round a colour. Both helpers work in canvas units, so expected numbers
 * compare directly with widget sizes. The depth check is a free function because the fixture and
 * the letterboxed windows share it.
 */
#include <gtest/gtest.h>

#include "content/ui/widgets.h"
#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape_kit.h"
#include "engine/render/texture.h"
#include "support/drawn_engine.h"

namespace engine {
namespace {

using colors::kBlack;
using colors::kBlue;
using colors::kGreen;
using colors::kRed;
using test::LooksLike;

struct SlowInterfaceDrawing : testing::Test {
    SlowInterfaceDrawing() { content::AddScrim(screen, "Backdrop").color = kBlack; }

    // Goes through the canvas's own widget, so the point is given in canvas units from the middle
    // with y upwards, whatever size the picture has.
    Color ColorAt(glm::vec2 canvasPoint) {
        return game.ColorAt(Widget::Of(screen).LocalToScreen(canvasPoint));
    }

    /// The box round the pixels of this colour; its corners are crossed when there are none.
    Rect ExtentOf(Color color) {
        const Texture picture = game.Capture();
        // Starts inside out, with min at the far corner and max at zero, so the first matching
        // pixel sets both and no match leaves a negative size that tests can check for.
        Rect extent{glm::vec2(picture.Size()), {}};
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (!LooksLike(picture.GetPixel(x, y), color, 0.3f)) continue;
                // The added 1 takes in the far edge of the pixel: a lone match at x = 3 spans 3 to
                // 4, not nothing.
                extent = {glm::min(extent.min, glm::vec2(x, y)),
                          glm::max(extent.max, glm::vec2(x, y) + 1.0f)};
            }
        }
        const float unitsPerPixel = content::theme::kCanvasHeight / float(picture.Height());
        const glm::vec2 centre = glm::vec2(picture.Size()) * 0.5f;
        return {(extent.min - centre) * unitsPerPixel, (extent.max - centre) * unitsPerPixel};
    }

    // The engine must be declared first, since creating the canvas needs it running, and the
    // constructor body then adds to the finished screen.
    test::DrawnEngine game;
    Canvas& canvas = content::CreateCanvas("Canvas");
    SceneObject& screen = canvas.Owner();
};

// The bar spans about -500 to 500. Half filled from the left it ends at 0; a quarter filled from
// the right it starts near 250. A fill that is not a number must draw nothing, which shows as a
// crossed extent.
TEST_F(SlowInterfaceDrawing, AHalfFilledBarIsHalfFilled) {
    Image& fill = content::AddBar(screen, "Bar", {{}, {{1000, 100}}}, kRed).fill;
    fill.fillAmount = 0.5f;
    EXPECT_NEAR(ExtentOf(kRed).min.x, -490, 10);
    EXPECT_NEAR(ExtentOf(kRed).max.x, 0, 5);

    fill.fillOrigin = 1;
    fill.fillAmount = 0.25f;
    EXPECT_NEAR(ExtentOf(kRed).min.x, 247, 5);

    fill.fillAmount = std::nanf("");
    EXPECT_LT(ExtentOf(kRed).Size().x, 0);
}

// 0.3 of a turn is 108 degrees clockwise from the top. The points lie at 45, about 103, about 115
// and 315 degrees, so the first two are filled and the next two are not. The last is near the
// middle, inside the hole.
TEST_F(SlowInterfaceDrawing, ARingFillsClockwiseFromTheTop) {
    content::AddRing(screen, "Ring", {}, 1000, kGreen).fillAmount = 0.3f;

    EXPECT_TRUE(LooksLike(ColorAt({290, 290}), kGreen));
    EXPECT_TRUE(LooksLike(ColorAt({400, -90}), kGreen));
    EXPECT_FALSE(LooksLike(ColorAt({370, -170}), kGreen));
    EXPECT_FALSE(LooksLike(ColorAt({-290, 290}), kGreen));
    EXPECT_TRUE(LooksLike(ColorAt({100, 100}), kBlack));
}

// The corner is at (-600, 1000). Three units in from it the rounding still shows the backdrop,
// while thirty units in is already panel, so the corner has not been stretched with the size.
TEST_F(SlowInterfaceDrawing, APanelKeepsItsCornersHoweverLargeItIs) {
    content::AddPanel(screen, "Panel", {{}, {{1200, 2000}}}, kBlue);

    EXPECT_TRUE(LooksLike(ColorAt({-597, 997}), kBlack));
    EXPECT_TRUE(LooksLike(ColorAt({-570, 970}), kBlue));
}

TEST_F(SlowInterfaceDrawing, TextIsDrawnWhereItIsAlignedInsideItsOutline) {
    Label& label = content::AddLabel(screen, "国国", {{}, {{1200, 600}}}, {.size = 300, .color = kRed});
    label.outlineColor = kGreen;
    const Rect text = ExtentOf(kRed);
    EXPECT_NEAR(glm::length(text.Centre()), 0, 15);
    EXPECT_NEAR(text.Size().x, 570, 30);
    // The outline widens the text on both sides, hence the factor of 2; its width is a fraction of
    // the font size, 300.
    EXPECT_NEAR(ExtentOf(kGreen).Size().x - text.Size().x, 2 * 300 * label.outlineWidth, 10);

    // The transparent character still takes up its room, so the first one must not move at all,
    // but its outline has to vanish with it: no green may reach far past the middle.
    label.text = "国<color=#00000000>国</color>";
    EXPECT_EQ(ExtentOf(kRed).min.x, text.min.x);
    EXPECT_LT(ExtentOf(kGreen).max.x, 10);

    label.alignment = align::kLeft;
    EXPECT_NEAR(ExtentOf(kRed).min.x, -580, 20);
}

TEST_F(SlowInterfaceDrawing, TextOutlastsAFullGlyphStore) {
    Label& label = content::AddLabel(screen, "国", content::kWholeParent, {.size = 1200, .color = kRed});
    const Rect before = ExtentOf(kRed);

    // Adds 94 different glyphs at a huge size to crowd the store. The loop can end because '~' is
    // 126 and a char still holds 127.
    for (char letter = '!'; letter <= '~'; ++letter) label.text += letter;
    label.fit = TextFit::Overflow;
    // A frame has to pass with the long text, or its glyphs would never be asked for before the
    // short text returns.
    game.Step();
    label.text = "国";

    EXPECT_NEAR(ExtentOf(kRed).Size().x, before.Size().x, 5);
}

TEST_F(SlowInterfaceDrawing, GroupsFadeAndNestedCanvasesHide) {
    SceneObject& pane = content::AddGroup(screen, "Pane");
    pane.Add<FadeGroup>().alpha = 0.5f;
    content::AddScrim(pane, "Sheet").color = kRed;
    EXPECT_TRUE(LooksLike(ColorAt({}), kRed * 0.5f));

    // A disabled canvas inside another hides just its own branch, so the outer backdrop shows
    // again.
    pane.Add<Canvas>().SetEnabled(false);
    EXPECT_TRUE(LooksLike(ColorAt({}), kBlack));
}

// The canvas must already hold a black backdrop. The box stands at depth 10: with the plane at 15
// it is in front and shows red, with the plane at 5 the backdrop hides it.
void ExpectOnlyWhatIsNearerThanItsPlaneToCover(test::DrawnEngine& game, Canvas& canvas) {
    canvas.mode = CanvasMode::Camera;
    canvas.camera = CreateObject("Camera").Add<Camera>();
    AddMesh(CreateObject("Box", {0, 0, 10}), shapes::Box(glm::vec3(1), kRed).ToMesh(),
            Material::Make(Shader::Unlit));

    canvas.planeDistance = 15.0f;
    EXPECT_TRUE(LooksLike(game.ColorOver({0, 0, 10}), kRed));
    canvas.planeDistance = 5.0f;
    EXPECT_TRUE(LooksLike(game.ColorOver({0, 0, 10}), kBlack));
}

TEST_F(SlowInterfaceDrawing, OnlyWhatIsNearerThanItsPlaneCoversACameraCanvas) {
    ExpectOnlyWhatIsNearerThanItsPlaneToCover(game, canvas);
}

// The picture then lies off the window's corner, and the scene's depth must be looked up from where it is.
TEST(SlowLetterboxedDrawing, OnlyWhatIsNearerThanItsPlaneCoversACameraCanvas) {
    for (const glm::ivec2& windowSize : {glm::ivec2(400, 480), glm::ivec2(270, 700)}) {
        SCOPED_TRACE(windowSize.y);
        // The window size is given when the engine is made, so each shape needs an engine and a
        // canvas of its own.
        test::DrawnEngine game({}, {.size = windowSize});
        Canvas& canvas = content::CreateCanvas("Canvas");
        content::AddScrim(canvas.Owner(), "Backdrop").color = kBlack;
        ExpectOnlyWhatIsNearerThanItsPlaneToCover(game, canvas);
    }
}

}  // namespace
}  // namespace engine
