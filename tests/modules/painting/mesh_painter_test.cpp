/*
 * Paints on a flat sheet through simulated touches and checks the paint data, the progress
 * figures, the drawn colours and the tool that follows the stroke. PainterScene prepares the sheet
 * and material but leaves Init to the test, so textures, placement and listeners can be changed
 * first. Paint on the wanted part of the picture counts as progress and paint elsewhere as
 * overcut, each relative to the size of its own area. The last tests check the PixelExtender
 * functions on pictures of two by two texels.
 */
#include "modules/painting/mesh_painter.h"

#include <gmock/gmock.h>

#include "modules/camera/cam_keep.h"
#include "modules/painting/interaction_point_tracker.h"
#include "modules/painting/pixel_extender.h"
#include "modules/painting/sheet.h"

namespace {

using namespace engine::colors;
using engine::Texture;
using testing::Contains;
using testing::ElementsAre;
namespace property = engine::property;

// With 100 texels on a side, a uv of 0.25 falls on texel 25.
constexpr int kSide = 100;

/// Paint is wanted on the left half, and allowed everywhere.
template <class Game = test::TestEngine>
struct PainterScene {
    PainterScene() {
        test::AddActionPointer(0.0f);
        material.SetTexture(property::kPaintMap, test::LeftHalf(kSide, kMagenta));
        material.SetTexture(property::kPaintMask, std::make_shared<Texture>(8, 8, kWhite));
        painter.mrend = sheet.renderer;
        painter.rayLayerMask = engine::LayerMask::All();
        painter.ActivatePaintMode(true);
    }

    // Holds the finger for 0.4 seconds, long enough for the paint in the middle of the brush to
    // reach 1.
    void Brush(glm::vec2 uv) {
        game.Press(sheet.OnScreen(uv));
        game.Run(0.4f);
        game.Release();
    }
    // Paint is kept in the blue channel of the paint data.
    float PaintAt(int x, int y) const { return painter.texPaint.paintData()->GetPixel(x, y).b; }

    // The order matters: the sheet needs a running engine, the keeper needs the sheet's camera and
    // the painter its renderer.
    Game game;
    test::Sheet sheet;
    TROV::CamKeep& keeper = sheet.camera.Owner().template Add<TROV::CamKeep>();
    engine::Material material;
    MeshPainter& painter = sheet.renderer.Owner().template Add<MeshPainter>();

    // Gives the renderer a copy of the material, so a test has to make its changes to material
    // before this call.
    void Init() {
        sheet.renderer.SetMaterial(std::make_shared<engine::Material>(material));
        painter.Init();
    }
};

TEST(MeshPainter, LaysAConeOfPaintAndCountsItOnTheSideWhereItFalls) {
    PainterScene scene;
    scene.Init();
    float painted = 0.0f;
    scene.painter.onTexPainted.Add([&](float share, const engine::RayHit&) { painted += share; });

    scene.Brush({0.25f, 0.6f});
    EXPECT_EQ(scene.PaintAt(25, 60), 1.0f);
    // Paint falls evenly from 1 in the middle to 0 at 20 texels: 10 texels away it is half, 20
    // away nothing.
    EXPECT_NEAR(scene.PaintAt(25, 50), 0.5f, 0.01f);
    EXPECT_EQ(scene.PaintAt(45, 60), 0.0f);
    // The volume of a cone, pi * r² / 3 with r = 20, is about 419 texels of full paint, or 0.042
    // of the 10000 in the texture.
    const float cone = engine::kPi * 20 * 20 / 3 / (kSide * kSide);
    EXPECT_NEAR(painted, cone, 0.001f);
    // The wanted area is half of the texture, so the same paint is twice as large a share of it,
    // about 0.084.
    EXPECT_NEAR(scene.painter.progress(), 2 * cone, 0.001f);
    EXPECT_EQ(scene.painter.overcutRatio(), 0.0f);

    // The right half is not wanted, so this stroke raises the overcut alone.
    scene.Brush({0.75f, 0.6f});
    EXPECT_NEAR(scene.painter.overcutRatio(), 2 * cone, 0.001f);
    EXPECT_NEAR(scene.painter.progress(), 2 * cone, 0.001f);
}

TEST(MeshPainter, PaintGrowsNoFasterThanThePressure) {
    PainterScene scene;
    scene.Init();
    scene.game.Press(scene.sheet.OnScreen({0.5f, 0.5f}));
    // Stops at the first frame with paint, where a pressure of 10 per second has acted for a
    // sixtieth of a second and left about 0.17.
    ASSERT_TRUE(scene.game.RunUntil([&] { return scene.PaintAt(50, 50) > 0.0f; }));
    EXPECT_NEAR(scene.PaintAt(50, 50), 10.0f / 60.0f, 0.01f);
}

TEST(MeshPainter, TheMaskIsReadAtTheHitAndThePaintShowsUnderItHoweverThePictureIsPlaced) {
    PainterScene<test::DrawnEngine> scene;
    test::AddDaylight();
    scene.material.shader = engine::Shader::Paint;
    scene.material.SetBaseColor(kRed);
    scene.material.SetColor(property::kPaintColor, kGreen);
    scene.material.SetTexture(property::kPaintMask, test::LeftHalf(64, kWhite));
    scene.material.SetFloat(property::kPaintAnchorX, -0.2f);
    scene.material.SetFloat(property::kPaintScaling, 2.0f);
    scene.material.SetFloat(property::kPaintRotation, 0.25f);
    scene.painter.texPaint.softeningExtentionRatio = 0.0f;
    scene.Init();
    int refused = 0;
    scene.painter.onOutOfBoundHit.Add([&] { ++refused; });

    // Lies just past the white half of the mask. The hit itself is refused, so no paint spreads
    // over the edge into the allowed half either.
    scene.Brush({0.52f, 0.5f});
    EXPECT_GT(refused, 0);
    EXPECT_EQ(scene.painter.progress() + scene.painter.overcutRatio(), 0.0f);

    scene.Brush({0.4f, 0.35f});
    // From the centre of the sheet the hit is at (-0.1, -0.15). Taking off the anchor gives (0.1,
    // -0.15), scaling by 2 gives (0.2, -0.3) and a quarter turn gives (0.3, 0.2), which from the
    // centre of the picture is texel (80, 70).
    EXPECT_EQ(scene.PaintAt(80, 70), 1.0f);
    const auto greenAt = [&](glm::vec2 uv) { return scene.game.ColorAt(scene.sheet.OnScreen(uv)).g; };
    EXPECT_GT(greenAt({0.4f, 0.35f}), 0.7f);
    // The same steps put this point at (0.8, 0.3) in the picture, where paint is neither wanted
    // nor laid, so the red base shows.
    EXPECT_LT(greenAt({0.2f, 0.35f}), 0.1f);

    // This point maps to (0.2, 0.3), inside the wanted half. The green seen there without paint is
    // a hint that fades when paint mode is turned off.
    const float hinted = greenAt({0.2f, 0.65f});
    scene.painter.ActivatePaintMode(false);
    EXPECT_GT(hinted, greenAt({0.2f, 0.65f}) + 0.1f);
}

TEST(MeshPainter, StaysIdleWithoutItsTextures) {
    for (const std::string_view missing : {property::kPaintMask, property::kPaintMap}) {
        PainterScene scene;
        scene.material.SetTexture(missing, nullptr);
        scene.painter.onReadyToPaint.Add([] { ADD_FAILURE(); });
        // Reports of an idle brush are allowed, but an active one would mean that painting began
        // without its textures.
        scene.painter.onBrushActive.Add([](bool active, const engine::RayHit&) { EXPECT_FALSE(active); });
        scene.Init();
        scene.Brush({0.25f, 0.5f});
        EXPECT_EQ(scene.game.TakeErrors().size(), 1u);
    }
}

TEST(MeshPainter, SquaresAPaintTextureAndGivesZeroForAnEmptyArea) {
    const struct {
        glm::ivec2 size;
        engine::Color color;
        bool progresses;
    } cases[] = {{{20, 40}, kRed, true}, {{20, 5}, kBlack, false}};
    for (const auto& c : cases) {
        PainterScene scene;
        scene.material.SetTexture(property::kPaintMap,
                                  std::make_shared<Texture>(c.size.x, c.size.y, c.color));
        scene.Init();
        EXPECT_THAT(scene.game.TakeErrors(), ElementsAre("Texture is not square"));
        scene.Brush({0.99f, 0.99f});
        EXPECT_EQ(scene.painter.texPaint.paintData()->Size(), glm::ivec2(20));
        EXPECT_GT(c.progresses ? scene.painter.progress() : scene.painter.overcutRatio(), 0.0f);
        EXPECT_EQ(c.progresses ? scene.painter.overcutRatio() : scene.painter.progress(), 0.0f);
    }
}

TEST(InteractionPointTracker, PointsAtTheStrokeHoversAfterItAndStaysPutWithoutACamera) {
    PainterScene scene;
    scene.Init();
    engine::SceneObject& brush = engine::CreateObject("Brush");
    brush.Add<TROV::InteractionPointTracker>(
        [&](auto& tracker) { tracker.visualRoot = brush.AddChild("Look"); });
    scene.painter.onBrushActive.Add(&TROV::InteractionPointTracker::ReportWork);
    const engine::Transform& pose = brush.GetTransform();

    scene.game.Press(scene.sheet.OnScreen({0.25f, 0.5f}));
    scene.game.Run(1);
    // The sheet is 1 unit wide around the origin, so a uv of 0.25 is x = -0.25, and the tool faces
    // down onto it.
    EXPECT_LT(glm::distance(pose.Position(), {-0.25f, 0, 0}), 0.01f);
    EXPECT_LT(pose.Forward().y, -0.99f);

    TROV::InteractionPointTracker::UpdateVisual(false);
    EXPECT_FALSE(pose.Child(0).Owner().IsActive());
    scene.game.Release();
    scene.game.Step();
    TROV::InteractionPointTracker::UpdateVisual(true);
    const glm::vec3 hovering = pose.Position();
    // With no stroke going on, the tool floats 1.2 units deep in front of the camera.
    EXPECT_NEAR(scene.sheet.camera.WorldToScreen(hovering).z, 1.2f, 0.001f);

    // Worked out before the camera is destroyed, because OnScreen needs it.
    const glm::vec2 elsewhere = scene.sheet.OnScreen({0.75f, 0.5f});
    engine::DestroyNow(scene.sheet.camera.Owner());
    scene.game.Press(elsewhere);
    scene.game.Run(0.3f);
    EXPECT_EQ(pose.Position(), hovering);
    EXPECT_GT(scene.game.CountLogged("miss"), 0);
    EXPECT_THAT(scene.game.TakeErrors(), testing::Each("Camera not set"));
}

TEST(MeshPainter, TheStarOnTheBonnetCanBeCoveredWhole) {
    test::TestEngine game(test::SprayScene());
    game.Step();
    game.Press({100, 400});
    // The finger stays down throughout and sweeps 22 rows, 50 pixels apart. It paints on the way
    // back to the left as well, only faster, in 12 frames instead of 40.
    for (int y = 400; y < 1500; y += 50) {
        game.MoveTo({100, float(y)}, 12);
        game.MoveTo({980, float(y)}, 40);
    }
    EXPECT_NEAR(engine::FindFirst<MeshPainter>()->progress(), 1.0f, 0.001f);
}

TEST(PixelExtender, ReadsTheFarEdgesAsTheLastTexel) {
    // Two by two texels stored row by row, so index 1 is x = 1, y = 0. A coordinate of exactly 1
    // would fall past the end and is read as the last texel; 0.25 * 2 = 0.5 rounds to 0, which is
    // not solid.
    const std::vector<bool> mask = {false, true, false, false};
    EXPECT_TRUE(PixelExtender::IsPixelMaskIndexSolid(mask, glm::vec2(1, 0)));
    EXPECT_FALSE(PixelExtender::IsPixelMaskIndexSolid(mask, glm::vec2(0.25f, 0))) << "halves go to even";
    const std::vector<engine::Color> pixels = {kClear, kClear, kRed.WithAlpha(0.5f), kRed};
    EXPECT_TRUE(PixelExtender::IsPixelSolid(pixels, glm::vec2(1, 1)));
    EXPECT_FALSE(PixelExtender::IsPixelSolid(pixels, 1, 0));
}

TEST(PixelExtender, CombinesPicturesAndFindsTheirColoursAndEdges) {
    using namespace PixelExtender;
    const std::vector<engine::Color> red = {kRed, kRed, kClear, kClear};
    // The last texel has an alpha of 0.4, below the threshold of 0.5, so it counts as empty in all
    // three operations. Where both pictures are solid, the colour of the first one is kept.
    const std::vector<engine::Color> blue = {kBlue, kClear, kBlue, kBlue.WithAlpha(0.4f)};
    EXPECT_THAT(CalcPixelSubstraction(red, blue, 0.5f), ElementsAre(kClear, kRed, kClear, kClear));
    EXPECT_THAT(CalcPixelUnion(red, blue, 0.5f), ElementsAre(kRed, kRed, kBlue, kClear));
    EXPECT_THAT(CalcPixelIntersect(red, blue, 0.5f), ElementsAre(kRed, kClear, kClear, kClear));

    const std::vector<engine::Color> shades = {kClear, kRed, kRed.Shaded(0.99f), kBlue};
    // At 3 the slightly darker red is taken for the same colour as red, while at 2 it is a colour
    // of its own. The clear texel is not listed.
    EXPECT_THAT(ExtractUniqueColors(shades, 0.5f, 3), ElementsAre(kRed, kBlue));
    EXPECT_THAT(ExtractUniqueColors(shades, 0.5f, 2), Contains(shades[2]));

    const std::vector<engine::Color> notched = {kRed, kRed, kRed, kClear};
    // Empty texels give 0. Texel 1 touches the empty one and gives 1; texel 2 touches it too but
    // is locked, so it gives 2 like texel 0, which has no empty neighbour. The border of the
    // picture does not count as empty.
    const std::vector<engine::Color> locked = {kClear, kClear, kRed, kRed};
    EXPECT_THAT(MapPixelExpositionLevels(notched, locked, 0.5f), ElementsAre(2, 1, 2, 0));
}

}  // namespace
