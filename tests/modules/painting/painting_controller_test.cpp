/*
 * Drives the painting controller, the paint shooter and the stencil sums of a paintable mesh
 * through a running test engine. Most tests build a Page, change the controller's fields, call
 * Initialize and then click on the sheet. What was painted is read back from the picture on the
 * sheet's material, while OnColoringThePage supplies the share reported for a stroke. Fields are
 * set before Initialize, since painting has no effect until that call.
 */
#include "modules/painting/painting_controller.h"

#include <gmock/gmock.h>

#include "modules/painting/paint_shooter.h"
#include "modules/painting/paintable_mesh.h"
#include "modules/painting/sheet.h"
#include "modules/painting/texels.h"
#include "scenes/flow_scenes.h"
#include "support/widget_presses.h"

namespace Painting {
namespace {

using namespace engine::colors;
using engine::Curve;
using engine::Texture;
using test::CountTexels;
using testing::ElementsAre;

/// A white page of 100 by 100 texels, and a red brush of 20 by 20.
struct Page {
    Page() {
        controller._meshRendererReference = sheet.renderer;
        controller._paintableLayer = engine::LayerMask::All();
        // With 100 texels a side, a uv in hundredths names a texel, and a brush of 0.2 covers 20
        // by 20, which is the 400 counted below.
        controller._paintableTextureSize = 100;
        controller._paintBrush = test::SolidBrush();
        controller._brushColor = kRed;
        controller._brushSize = 0.2f;
        controller._durationCurve = Curve::Linear();
        // The callback holds this, so a Page has to stay where it was built.
        controller.OnColoringThePage.Add(
            [this](engine::Color, int, float share) { shares.push_back(share); });
    }

    // 0.505 of 100 is 50.5, the middle of texel 50, so small rounding in the screen projection
    // cannot move the hit to a neighbour. The box then covers texels 40 to 59 on both axes.
    void Dab(glm::vec2 uv = {0.505f, 0.505f}) { game.Click(sheet.OnScreen(uv)); }
    int Count(engine::Color color) const { return CountTexels(sheet.Picture(), color); }

    // Members are built in this order: the engine has to run before the manager and the sheet are
    // added to it, and the controller is placed on the sheet's own object.
    test::TestEngine game;
    Shared::GameManager& manager = test::AddGameManager();
    test::Sheet sheet;
    PaintingController& controller = sheet.renderer.Owner().Add<PaintingController>();
    std::vector<float> shares;
};

TEST(BrushPainting, AStrokeSpreadsFromItsCentreAndALaterOneOnlyHurriesIt) {
    Page page;
    page.controller._durationForColor = 1.0f;
    page.controller.Initialize();
    page.Dab();
    page.game.Run(0.5f);
    // Half of the one second has passed: five texels from the centre is already red, nine texels
    // is still waiting.
    EXPECT_EQ(page.sheet.Picture().GetPixel(55, 50), kRed);
    EXPECT_EQ(page.sheet.Picture().GetPixel(59, 50), kWhite);

    page.Dab();
    page.game.Run(0.5f);
    EXPECT_EQ(page.Count(kRed), 400);
    // The second dab reports 0 although the outer texels were still white when it landed: they had
    // already been claimed by the first.
    EXPECT_THAT(page.shares, ElementsAre(1.0f, 0.0f));

    page.Dab({0.205f, 0.205f});
    page.Dab({0.295f, 0.205f});
    // Texel 29 is nine from the first centre, so that stroke alone would reach it late. It is the
    // centre of the second stroke and turns red with no further run of the clock.
    EXPECT_EQ(page.sheet.Picture().GetPixel(29, 20), kRed);
}

TEST(BrushPainting, OnlyAChangeOfHueCounts) {
    Page page;
    page.controller.Initialize();
    for (const engine::Color color : {kGrey, kBlack, kBlack}) {
        page.controller.ChangeBrushColor(color);
        page.Dab();
    }
    // A brush without area still reports its stroke, with a share of 0, which is the fourth entry
    // below.
    page.controller.ChangeBrushSize(0.0f);
    page.Dab();
    EXPECT_THAT(page.shares, ElementsAre(0.0f, 1.0f, 1.0f, 0.0f));
    // The distances lie row by row, x + y * 100, so this is texel (45, 45), inside the box of the
    // earlier dabs.
    EXPECT_EQ(page.controller.InterpolatedDistanceFromBrush()[45 + 45 * 100], 1.0f);
}

TEST(BrushPainting, TheDistanceBlendWeakensTheRim) {
    Page page;
    page.controller._useDistanceBlend = true;
    page.controller._distanceBlendingCurve = Curve::Linear();
    page.controller.Initialize();
    page.Dab();
    EXPECT_EQ(page.sheet.Picture().GetPixel(50, 50), kRed);
    // Five texels out of ten on both axes is half-way to the corner, so the linear curve leaves
    // half the strength: green drops from 1 to about 0.5.
    EXPECT_NEAR(page.sheet.Picture().GetPixel(55, 55).g, 0.5f, 0.01f);
}

TEST(BrushPainting, AStencilOfAnySizeIsStretchedOverThePageAndAMissingOneStopsNothing) {
    // Side 0 stands for a stencil that is switched on but has no texture.
    for (const int side : {0, 4, 100, 300}) {
        SCOPED_TRACE(side);
        Page page;
        page.controller._useStencilColorBuffer = true;
        if (side > 0) page.controller._defaultStencilTexture = test::LeftHalf(side, kBlue);
        page.controller.Initialize();
        page.Dab();
        // The stencil's filled half stretches over page columns 0 to 49, whatever its side. Of the
        // box's columns 40 to 59 that leaves ten, times 20 rows, which makes 200.
        EXPECT_EQ(page.Count(kRed), side > 0 ? 200 : 400);
        EXPECT_EQ(page.sheet.Picture().GetPixel(49, 50), kRed);
    }
}

TEST(BrushPainting, ASourcePictureKeepsItsOwnSize) {
    Page page;
    page.sheet.renderer.OwnMaterial().SetBaseMap(std::make_shared<Texture>(40, 10, kBlue));
    page.controller.Initialize();
    page.Dab({0.99f, 0.99f});
    // 0.2 of the width 40 gives a box of 8 by 8. Around texel (39, 9) it starts at (35, 5), and
    // the picture's edges cut it to 5 by 5.
    EXPECT_EQ(page.Count(kRed), 5 * 5);
    EXPECT_EQ(page.sheet.Picture().GetPixel(39, 9), kRed);
    page.controller.BlendColor(kGreen, 1.0f);
    // A tint covers the whole picture: 40 * 10 texels.
    EXPECT_EQ(page.Count(kGreen), 400);
}

TEST(BrushPainting, PaintsNothingBeforeSetUpOrWhileSwitchedOff) {
    Page page;
    // Tries both ways in, a click and a direct call, then lets a second pass so that delayed
    // texels would have time to show.
    const auto tryToPaint = [&] {
        page.Dab();
        page.controller.Paint(glm::vec2(0.2f, 0.2f));
        page.game.Run(1);
    };
    // Switching on does not stand in for Initialize: the strokes that follow still report nothing.
    page.controller.SetPaintStatus(true);
    page.controller.BlendColor(kBlue, 1.0f);
    tryToPaint();
    EXPECT_TRUE(page.shares.empty());

    page.controller._durationForColor = 1.0f;
    page.controller.Initialize();
    page.Dab();
    page.controller.Reset();
    tryToPaint();
    // Reset dropped the waiting texels as well as stopping new strokes, so switching on again
    // brings none of them back.
    page.controller.SetPaintStatus(true);
    page.game.Run(1);
    EXPECT_EQ(page.Count(kRed), 1) << "only the centre had its turn";
}

TEST(BrushPainting, ATintShowsAtOnceWhenTheWaitingTexelsWereDropped) {
    Page page;
    page.controller._durationForColor = 1.0f;
    page.controller.Initialize();
    page.Dab();
    page.controller.Reset();
    page.controller.BlendColor(kBlue, 1.0f);
    // Texels still queued for red when Reset came must take the tint too, or the count would fall
    // short of the full page.
    EXPECT_EQ(page.Count(kBlue), 100 * 100);
}

TEST(BrushPainting, WithoutARendererOfItsOwnItPaintsForItsListeners) {
    Page page;
    page.controller._meshRendererReference = nullptr;
    page.controller._initializeOnStart = true;
    // The listener gets its controller and renderer inside the Add callback, and the click below
    // then paints on the picture that this renderer shows.
    page.sheet.renderer.Owner().Add<PaintingControllerListener>([&](PaintingControllerListener& listener) {
        listener._paintingController = page.controller;
        listener._meshRenderer = page.sheet.renderer;
    });
    page.Dab();
    EXPECT_EQ(page.Count(kRed), 400);
    page.controller.BlendColor(kBlue, 1.0f);
    // There is no renderer on the controller to take an outline from, and the tinted picture has
    // to come through unchanged.
    page.controller.ResetOutline();
    EXPECT_EQ(page.Count(kBlue), 100 * 100);
}

TEST(BrushPainting, TheDrawingShowsItsColourUnderItsOutlines) {
    test::DrawnEngine game(test::ColouringScene(),
                           {.size = {540, 960}, .antiAliasing = false, .shadows = false});
    const glm::vec3 wheel{0.96f, 0, -0.7f};
    const glm::vec3 rim{0.96f, 0, -1.18f};
    const glm::vec3 below{0.96f, 0, -1.3f};
    // Read before any paint is laid, as the reference for both checks after the clicks.
    const float paper = test::Brightness(game.ColorOver(below));
    game.Run(0.45f);
    test::Click(game, "Wheels");
    game.Click(test::ScreenPointOver({0.96f, 0, -1.1f}));
    game.Click(test::ScreenPointOver(wheel));
    game.Run(0.4f);
    EXPECT_LT(test::Brightness(game.ColorOver(wheel)), paper - 0.3f);
    EXPECT_EQ(test::Brightness(game.ColorOver(below)), paper);

    const float outlined = test::Brightness(game.ColorOver(rim));
    engine::FindFirst<PaintingController>()->ResetOutline();
    // The rim is darkened by its outline, so taking the outline away must make the same point
    // brighter.
    EXPECT_GT(test::Brightness(game.ColorOver(rim)), outlined + 0.1f);
}

TEST(PaintShooter, RunsDownThePageAndCallsBackUnlessLooping) {
    for (const bool looping : {false, true}) {
        Page page;
        page.controller.Initialize();
        auto& shooter = page.controller.Owner().Add<PaintShooter>();
        shooter._paintingController = page.controller;
        shooter._curveForBrushSize = shooter._curveForDistortionOnUVY = Curve::Constant(1.0f);
        shooter.ChangeColor(kBlue, 0.5f);
        int done = 0;
        shooter.Shoot({0.2f, 0.8f}, looping, false, [&] { ++done; });
        // The first shot is still running, so this one is refused: texel (80, 80) stays white to
        // the end.
        shooter.Shoot({0.8f, 0.8f});

        page.game.Step(2);
        EXPECT_TRUE(test::LooksLike(page.sheet.Picture().GetPixel(20, 80), kBlue.Shaded(0.5f)));
        page.game.Run(0.9f);
        // A shot keeps the shooter busy for about a second, looping or not: still busy after 0.9
        // s, free again 0.2 s later.
        EXPECT_FALSE(shooter.CanShoot());
        page.game.Run(0.2f);
        EXPECT_TRUE(shooter.CanShoot());
        EXPECT_EQ(done, looping ? 0 : 1);
        // By then the paint has run from row 80 down to row 12 in the same column.
        EXPECT_EQ(page.sheet.Picture().GetPixel(20, 12).r, 0.0f);
        EXPECT_EQ(page.sheet.Picture().GetPixel(80, 80), kWhite);
    }
}

TEST(PaintableMesh, SumsItsStencilsOnlyWhenAllAreThereAndOfOneSize) {
    test::TestEngine game;
    auto& page = engine::CreateObject("Page").Add<PaintableMesh>();
    // Puts the given stencil first and a blue one second. The index is inclusive: 0 yields the
    // first stencil's colours, 1 the sum of both, and 2 is past the end and yields nothing.
    const auto sumOf = [&](std::shared_ptr<Texture> first, int index) {
        page._meshDatas = {{._stencilTexture = first},
                           {._stencilTexture = std::make_shared<Texture>(1, 1, kBlue)}};
        return page.GetCumalitiveStencilTextureColor(index);
    };
    const auto red = std::make_shared<Texture>(1, 1, kRed);
    EXPECT_EQ(sumOf(red, 0), ColorsOf(*red));
    EXPECT_THAT(sumOf(red, 1).value(), ElementsAre(kRed + kBlue));
    EXPECT_FALSE(sumOf(red, 2));
    EXPECT_FALSE(sumOf(nullptr, 1));
    EXPECT_FALSE(sumOf(std::make_shared<Texture>(2, 2), 1));
}

}  // namespace
}  // namespace Painting
