/*
 * Tests the controller that stamps a brush onto a texture, its blend modes, the brush lookup and
 * the saving of pictures. AddController places a controller on the sheet's object and registers a
 * listener that puts the painted picture on the sheet, so clicks go in through the screen and
 * results come back through Sheet::Picture. The last test goes the whole way, from a scene's
 * buttons to the saved file.
 */
#include "engine/storage/files.h"
#include "modules/painting/picture_files.h"
#include "modules/painting/sheet.h"
#include "modules/painting/texture_painting_controller.h"
#include "support/widget_presses.h"

namespace texture_painting {
namespace {

using namespace engine::colors;
using engine::Color;
using engine::Texture;
using test::CountTexels;

PaintingController& AddController(test::Sheet& sheet, std::shared_ptr<Texture> start = {}) {
    // Brush, blend mode and pressure are set inside the Add callback. With an opaque white brush,
    // full pressure and no starting picture, a hit replaces the texels under it completely, so
    // they can be counted by exact colour.
    auto& controller = sheet.renderer.Owner().Add<PaintingController>([&](PaintingController& made) {
        made._paintableTexture = start;
        made._defaultPaintingType = std::make_shared<BlendPainting>();
        made._defaultPaintBrush = test::SolidBrush();
        made._defaultBrushPressure = 1.0f;
        made._paintableLayer = engine::LayerMask::Of({0});
    });
    // The listener keeps a reference to the sheet, which must outlive the clicks.
    controller.RegisterForPaintedTexture(
        [&sheet](const auto& picture) { sheet.renderer.OwnMaterial().SetBaseMap(picture); });
    return controller;
}

Texture Load(const std::filesystem::path& file) {
    const std::string bytes = engine::ReadFile(file).value();
    return Texture::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end())).value();
}

TEST(TexturePainting, TheBoxSlidesInAtTheLowEdgesAndIsCutAtTheHighOnes) {
    const struct {
        glm::vec2 texel;
        float size;
        glm::ivec2 first;
        int count;
    } cases[] = {
        {{256.5f, 100.5f}, 0.1f, {230, 74}, 51 * 51},
        {{3.5f, 3.5f}, 0.1f, {0, 0}, 51 * 51},
        {{500.5f, 510.5f}, 0.1f, {474, 484}, 38 * 28},
        {{100.5f, 100.5f}, 2.0f, {0, 0}, 512 * 512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texel.x);
        test::TestEngine game;
        test::Sheet sheet;
        AddController(sheet).ChangeBrushSize(c.size);
        game.Click(sheet.OnScreen(c.texel / 512.0f));
        EXPECT_EQ(CountTexels(sheet.Picture(), kBlack), c.count);
        const auto first = std::ranges::find(sheet.Picture().Pixels(), engine::Color32::From(kBlack));
        // Pixels lie row by row, so the first black one is the box's lowest corner.
        EXPECT_EQ(first - sheet.Picture().Pixels().begin(), c.first.x + c.first.y * 512);
    }
}

TEST(TexturePainting, StampsTheBrushTransposedOnACopyOfTheStartingPicture) {
    test::TestEngine game;
    test::Sheet sheet;
    const auto start = std::make_shared<Texture>(8, 8, kBlue);
    PaintingController& controller = AddController(sheet, start);
    // The brush is filled in its column 0 and transparent in column 1. Transposed, that column
    // becomes the low rows of the picture, hence red at (7, 0) and blue left at (0, 7). The
    // brush's yellow never shows: it gives the shape, and the colour comes from ChangeBrushColor.
    controller.ChangePaintBrush(std::make_shared<PaintBrush>(test::LeftHalf(2, kYellow)));
    controller.ChangeBrushColor(kRed);
    controller.ChangeBrushSize(1.0f);
    game.Click(sheet.OnScreen({0.55f, 0.55f}));
    EXPECT_EQ(sheet.Picture().GetPixel(7, 0), kRed);
    EXPECT_EQ(sheet.Picture().GetPixel(0, 7), kBlue);
    // Painting must not write into the texture that was handed in.
    EXPECT_EQ(CountTexels(*start, kBlue), 64);
}

TEST(TexturePainting, ListenersHearOfEveryHitAndOfNothingElse) {
    test::TestEngine game;
    test::Sheet sheet;
    PaintingController& controller = AddController(sheet);
    int heard = 0;
    controller.RegisterForPaintedTexture([&](const auto&) { ++heard; });
    // A brush of size 0 changes no texel, but its hit is still announced.
    controller.ChangeBrushSize(0.0f);
    game.Click(sheet.OnScreen({0.5f, 0.5f}));
    EXPECT_EQ(heard, 2);

    controller.ChangeBrushSize(0.5f);
    // A v of 1.3 lies beyond the sheet's edge, so this click misses. The next one hits while
    // painting is off, and the count stays at 2 through both.
    game.Click(sheet.OnScreen({0.5f, 1.3f}));
    controller.SetPaintingStatus(false);
    game.Click(sheet.OnScreen({0.5f, 0.5f}));
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(CountTexels(sheet.Picture(), kWhite), 512 * 512);
}

TEST(TexturePainting, EachModeBlendsInItsOwnWay) {
    const Color halfWhite = kWhite.WithAlpha(0.5f);
    SpreadPainting spread;
    spread._progresstionSaturation = engine::Curve::Linear(1, 0);
    // Alpha 0.5 times 0.5 gives a weight of 0.25. Black moves a quarter of the way to white, and
    // alpha goes from 1 a quarter of the way to 0.5, which is 0.875.
    EXPECT_EQ(BlendPainting().Paint(kBlack, halfWhite, 0.5f, 0), (Color{0.25f, 0.25f, 0.25f, 0.875f}));
    // Here a half enters once more: 0.5 * 0.5 * 0.5.
    EXPECT_EQ(CombinePainting().Paint(kBlack, halfWhite, 0.5f, 0).r, 0.125f);
    // The falling curve gives 0.75 at 0.25, times alpha 0.5 makes 0.375. The third argument is 0
    // and plays no part.
    EXPECT_FLOAT_EQ(spread.Paint(kBlack, halfWhite, 0.0f, 0.25f).r, 0.375f);
}

TEST(PaintBrush, OneMeansTheLastEntry) {
    const auto texture = std::make_shared<Texture>(2, 2);
    texture->SetPixel(1, 0, kRed);
    texture->SetPixel(1, 1, kBlue);
    const PaintBrush brush(texture);
    // With one argument the texels are taken as a single row-by-row list, whose last entry is (1,
    // 1). A value of exactly 1 has to stay on the last entry and not step past it.
    EXPECT_EQ(brush.GetColor(1.0f), kBlue);
    EXPECT_EQ(brush.GetColor(1.0f, 0.0f), kRed);
    EXPECT_EQ(brush.GetColor(1.0f, 1.0f), kBlue);
}

TEST(PictureFiles, OnlyPicturesThatWereWrittenAreCounted) {
    test::TestEngine game;
    const Texture picture(8, 8, kRed);
    // A folder with content occupies the file name, so the save under "taken" fails in the file
    // system, whereas the other three names are turned down for their path separators.
    std::filesystem::create_directories(game.DataFolder() / "taken.jpg" / "inside");
    for (const char* name : {"../out", "a/b", "a\\b", "taken"}) {
        EXPECT_FALSE(TextureLoadSaveUtility::SaveTexture(picture, name)) << name;
        EXPECT_EQ(game.TakeErrors().size(), 1u);
    }
    EXPECT_TRUE(TextureLoadSaveUtility::SaveTexture(picture, "same"));
    EXPECT_TRUE(TextureLoadSaveUtility::SaveTexture(picture, "same"));
    game.Restart();
    // One more than the two saves that succeeded: overwriting the same name counts again, the four
    // failures do not, and the number outlasts the restart.
    EXPECT_EQ(TextureLoadSaveUtility::GetNumberOfTexture(), 3);
}

TEST(PaintOnPlane, APictureIsPaintedWithTheChosenToolsAndSavedTheRightWayUp) {
    test::TestEngine game(test::EaselScene());
    const auto hold = [&](glm::vec3 point) {
        game.Press(test::ScreenPointOver(point));
        game.Run(1);
        game.Release();
    };
    game.Step();
    hold({-1, 0, 1});
    test::Click(game, "ColorButton (3)");
    test::Click(game, "PaintBrushButton (3)");
    test::Click(game, "Size");
    hold({1, 0, -1});
    test::Click(game, "Save");

    const Texture saved = Load(game.DataFolder() / "picture_1.jpg");
    EXPECT_TRUE(test::LooksLike(saved.Sample({0.25f, 0.75f}), Color::Hex(0xF2542D), 0.05f));
    // White here, under the first mark, rules out a picture saved upside down.
    EXPECT_TRUE(test::LooksLike(saved.Sample({0.25f, 0.25f}), kWhite));
    EXPECT_TRUE(test::LooksLike(saved.Sample({0.75f, 0.25f}), kWhite)) << "inside the ring";
    // The ring's band is coloured while its middle stays white. The tolerance allows for the
    // losses of JPEG.
    EXPECT_TRUE(test::LooksLike(saved.Sample({0.55f, 0.25f}), Color::Hex(0x3F7CAC), 0.05f));
}

}  // namespace
}  // namespace texture_painting
