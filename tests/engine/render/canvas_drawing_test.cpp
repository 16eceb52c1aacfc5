/*
 * Draws canvases and portraits through the real renderer and compares single pixels of the result.
 * Rectangles hands its quads to the renderer whenever canvases are collected, and a test reads
 * colours back with ColorAt or Capture. Textures are followed through their whole life: made,
 * drawn, stripped of their pixels, then written or sampled again. Many tests lay blue below the
 * texture under test, so that transparent places show up as blue.
 */
#include "engine/render/internal/canvas_drawing.h"

#include <array>

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/portrait.h"
#include "engine/render/shape_kit.h"
#include "engine/scene/object_template.h"
#include "scenes/render_scenes.h"
#include "support/drawn_engine.h"

namespace engine {
namespace {

using namespace colors;
using Placement = CanvasDrawing::Placement;
using test::LooksLike;

// Registers itself on construction, so an object of this class takes part in drawing from then on
// without being passed to the engine. Quads are drawn in the order they were added, later ones on
// top.
class Rectangles : public Referable, public CanvasSource {
public:
    Rectangles() { AddCanvasSource(*this); }

    // The returned reference lets a test adjust the canvas, but it lasts just until the next Add,
    // which may move the vector's elements.
    CanvasDrawing& Add(Rect area, Color color, std::shared_ptr<const Texture> texture = {}) {
        CanvasDrawing& canvas = drawings.emplace_back();
        // Screen y runs up, so the corners go from bottom left to top left, top right and bottom
        // right. For an area from (0, 960) to (1080, 1920), uv (0, 1) gives the point (0, 1920).
        for (const glm::vec2& uv : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}) {
            canvas.vertices.push_back({{area.min + area.Size() * uv, 0}, uv, Color32::From(color)});
        }
        // Two triangles sharing the diagonal from corner 0 to corner 2; the batch below covers all
        // six indices.
        canvas.indices = {0, 1, 2, 0, 2, 3};
        canvas.batches = {{std::move(texture), 6}};
        return canvas;
    }

    // Copies the whole list on every call, so changes made between frames show in the next one.
    void CollectCanvases(float, std::vector<CanvasDrawing>& canvases) override { canvases = drawings; }

private:
    std::vector<CanvasDrawing> drawings;
};

// The box is 10 away and the canvas lies either in front of it at 8 or behind it at 12. At 12 the
// box hides a canvas that has depth, but not an overlay. The point (100, 100) misses the box and
// is blue in every case, which shows that the canvas was drawn at all.
TEST(CanvasDrawing, OnlyAnOverlayCoversWhatIsNearerThanItsPlane) {
    const struct {
        Placement placement;
        float distance;
        Color seen;
    } cases[] = {
        {Placement::CameraPlane, 8, kBlue}, {Placement::CameraPlane, 12, kRed}, {Placement::World, 8, kBlue},
        {Placement::World, 12, kRed},       {Placement::Overlay, 12, kBlue},
    };
    test::DrawnEngine game;
    test::AddCamera({}, kForward);
    AddMesh(CreateObject("Box", {0, 0, 10}), shapes::Box(glm::vec3(1), kRed).ToMesh(),
            Material::Make(Shader::Unlit));
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("placement {} at {}", int(c.placement), c.distance));
        Rectangles source;
        CanvasDrawing& canvas = source.Add({{-100, -100}, {1080, 1920}}, kBlue);
        canvas.placement = c.placement;
        canvas.planeDistance = c.distance;
        // The camera looks along z from the origin, so this puts a world canvas at the same
        // distance that planeDistance states for the camera's plane.
        for (CanvasVertex& vertex : canvas.vertices) vertex.position.z = c.distance;
        EXPECT_TRUE(LooksLike(game.ColorAt({540, 960}), c.seen));
        EXPECT_TRUE(LooksLike(game.ColorAt({100, 100}), kBlue));
    }
}

// A window 192 high fits a picture of 192 * 1080 / 1920 = 108 across. The quad covers the lower
// left quarter, pixels 0 to 53 by 0 to 95, so 53 and 95 are the last inside and 54 and 96 the
// first outside.
TEST(CanvasDrawing, KeepsItsLogicalPlaceInAWindowOfAnotherShapeAndNeedsNoCamera) {
    test::DrawnEngine game({}, {.size = {500, 192}});
    Rectangles source;
    source.Add({{0, 0}, {540, 960}}, kWhite.WithAlpha(0.5f));

    const Texture picture = game.Capture();
    EXPECT_EQ(picture.Size(), glm::ivec2(108, 192));
    EXPECT_TRUE(LooksLike(picture.GetPixel(53, 95), kGrey));
    EXPECT_TRUE(LooksLike(picture.GetPixel(54, 95), kBlack));
    EXPECT_TRUE(LooksLike(picture.GetPixel(53, 96), kBlack));
}

TEST(CanvasDrawing, DrawsACoverageTextureAsWhiteOfItsOpacityAndTakesLaterEdits) {
    test::DrawnEngine game;
    // Rows of three bytes, which are not aligned to four.
    const auto mask = std::make_shared<Texture>(3, 2, kClear, Texture::Format::Coverage);
    mask->filter = Texture::Filter::Nearest;
    // Row 0 is opaque, half and clear; row 1 is clear, opaque and opaque. A renderer that assumed
    // rows padded to four bytes would read the second row from the wrong place.
    std::ranges::copy(std::array<std::uint8_t, 6>{255, 128, 0, 0, 255, 255}, mask->Coverage().begin());
    Rectangles source;
    source.Add({{0, 0}, {1080, 1920}}, kBlue);
    source.Add({{0, 0}, {1080, 1920}}, kRed, mask);
    // Samples the middle of a texel: three columns of 360 and two rows of 960 fill the screen.
    const auto seen = [&](int column, int row) {
        return game.ColorAt({180 + column * 360, 480 + row * 960});
    };

    EXPECT_TRUE(LooksLike(seen(0, 0), kRed));
    EXPECT_TRUE(LooksLike(seen(1, 0), Lerp(kBlue, kRed, 0.5f)));
    EXPECT_TRUE(LooksLike(seen(2, 0), kBlue));
    EXPECT_TRUE(LooksLike(seen(0, 1), kBlue));
    EXPECT_TRUE(LooksLike(seen(2, 1), kRed));

    // A coverage texture keeps opacity alone, so opaque black counts as full coverage and shows
    // the quad's red.
    mask->SetPixel(2, 0, kBlack);
    mask->SetPixel(0, 1, kBlack.WithAlpha(0.5f));
    // Edits to the pixels are followed by an upload of the changed area, here the whole 3 x 2
    // texture.
    mask->Upload({{0, 0}, {3, 2}});
    EXPECT_TRUE(LooksLike(seen(2, 0), kRed));
    EXPECT_TRUE(LooksLike(seen(0, 1), Lerp(kBlue, kRed, 0.5f)));
    EXPECT_TRUE(LooksLike(seen(1, 1), kRed));
}

TEST(CanvasDrawing, AFixedTextureLetsItsPixelsGoOnceDrawnAndStillShows) {
    test::DrawnEngine game;
    const auto fixed = std::make_shared<Texture>(2, 1, kRed);
    fixed->SetPixel(1, 0, kGreen);
    fixed->Fix();
    // Copied while the fixed texture still holds its pixels; after the first drawing the same copy
    // throws. The copy is not fixed itself and can still be read at the end.
    const auto ordinary = std::make_shared<Texture>(*fixed);
    Rectangles source;
    source.Add({{0, 0}, {1080, 960}}, kWhite, fixed);
    source.Add({{0, 960}, {1080, 1920}}, kWhite, ordinary);

    // This first drawing is what makes the renderer take its copy and the fixed texture drop its
    // own.
    EXPECT_TRUE(LooksLike(game.ColorAt({270, 480}), kRed));
    EXPECT_TRUE(LooksLike(game.ColorAt({810, 1440}), kGreen));
    EXPECT_FALSE(fixed->HoldsPixels());
    EXPECT_THROW(fixed->GetPixel(0, 0), std::logic_error);
    EXPECT_THROW(Texture{*fixed}, std::logic_error);
    EXPECT_EQ(ordinary->GetPixel(1, 0), kGreen);

    // The renderer's copy serves however it is sampled.
    fixed->filter = Texture::Filter::Mipmapped;
    EXPECT_TRUE(LooksLike(game.ColorAt({270, 480}), kRed));
    EXPECT_TRUE(LooksLike(game.ColorAt({810, 480}), kGreen));
}

TEST(CanvasDrawing, AWrittenTextureLetsItsPixelsGoOnceDrawnAndTakesLaterWrites) {
    test::DrawnEngine game;
    const auto written = std::make_shared<Texture>(2, 2, kClear, Texture::Format::Coverage);
    written->filter = Texture::Filter::Nearest;
    // From here on the texture is changed through Write, and after it has been drawn its pixels
    // can no longer be read back.
    written->KeepWritingOnly();
    written->Write({{0, 0}, {1, 1}}, std::array<std::uint8_t, 1>{255});
    Rectangles source;
    source.Add({{0, 0}, {1080, 1920}}, kBlue);
    source.Add({{0, 0}, {1080, 1920}}, kRed, written);
    const auto seen = [&](int column, int row) {
        return game.ColorAt({270 + column * 540, 480 + row * 960});
    };

    EXPECT_TRUE(LooksLike(seen(0, 0), kRed));
    EXPECT_TRUE(LooksLike(seen(1, 1), kBlue));
    EXPECT_FALSE(written->HoldsPixels());

    // Two writes between frames, one over the other: the later wins.
    written->Write({{1, 0}, {1, 2}}, std::array<std::uint8_t, 2>{255, 255});
    written->Write({{1, 1}, {1, 1}}, std::array<std::uint8_t, 1>{0});
    // Written before the first drawing, this texel must survive the later partial writes although
    // the texture no longer holds its pixels.
    EXPECT_TRUE(LooksLike(seen(0, 0), kRed));
    EXPECT_TRUE(LooksLike(seen(1, 0), kRed));
    EXPECT_TRUE(LooksLike(seen(1, 1), kBlue));
    EXPECT_TRUE(LooksLike(seen(0, 1), kBlue));
    EXPECT_THROW(written->GetPixel(0, 0), std::logic_error);
}

TEST(CanvasDrawing, AFixedTextureFreesThePixelsThatItLetsGo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The address sanitizer keeps a heap of its own";
#endif
    // Large blocks are mapped separately and are missing from uordblks, so hblkhd is added;
    // textures of this size would otherwise go uncounted.
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd);
    };
    test::DrawnEngine game;
    Rectangles source;
    const auto drawBoth = [&](int side) {
        const auto fixed = std::make_shared<Texture>(side, side, kRed);
        fixed->Fix();
        source.Add({{0, 0}, {1080, 960}}, kWhite, fixed);
        source.Add({{0, 960}, {1080, 1920}}, kWhite, std::make_shared<Texture>(side, side, kGreen));
        // Taken once both textures exist, so their own pixels are already in the figure and the
        // result is just what the first drawing adds or frees.
        const std::ptrdiff_t before = heapInUse();
        EXPECT_TRUE(LooksLike(game.ColorAt({270, 480}), kRed));
        return heapInUse() - before;
    };
    drawBoth(4);  // So that the renderer has made ready to draw such textures.

    // The renderer copies both; only the ordinary one keeps its pixels here as well.
    const std::ptrdiff_t onePicture = 1024 * 1024 * sizeof(Color32);
    // Two renderer copies add two pictures and the fixed texture gives one back, which leaves
    // about one. Were it to keep its pixels, the growth would be about two, so a limit of one and
    // a half tells the cases apart.
    EXPECT_LT(drawBoth(1024), onePicture * 3 / 2);
}

// The ball lies 30 to the side of its root, yet must fill the picture: the framing follows what is
// visible. Were the disabled mesh at the root counted too, the frame would span 30 units and the
// ball would shrink to a dot.
TEST(Portrait, FillsItsPictureWithATemplateOnATransparentBackground) {
    test::DrawnEngine game;
    const ObjectTemplate ball("Ball", [](SceneObject& root) {
        const auto mesh = shapes::Sphere(0.1f, kRed, 24).ToMesh();
        AddMesh(root.AddChild("Ball", {30, 0, 0}), mesh, Material::Make(Shader::Unlit));
        AddMesh(root.AddChild("Hidden"), mesh).SetEnabled(false);
    });
    // The larger one is drawn in pieces.
    for (const glm::ivec2& size : {glm::ivec2(256, 256), glm::ivec2(600, 600)}) {
        Portrait portrait{.size = size, .margin = 0.1f};
        portrait.Add(ball.Prototype());

        Rectangles source;
        source.Add({{0, 0}, {1000, 1000}}, kBlue);
        source.Add({{0, 0}, {1000, 1000}}, kWhite, RenderToTexture(portrait));
        EXPECT_TRUE(LooksLike(game.ColorAt({500, 500}), kRed)) << size.x;
        for (const glm::vec2& outward :
             {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
            // With a margin of 0.1 on each side the ball's radius is 400 of the 1000 units, so 370
            // from the middle is still red and 430 is past its edge, where the blue behind shows
            // through.
            EXPECT_TRUE(LooksLike(game.ColorAt(500.0f + outward * 370.0f), kRed)) << size.x;
            EXPECT_TRUE(LooksLike(game.ColorAt(500.0f + outward * 430.0f), kBlue)) << size.x;
        }
    }
}

TEST(Portrait, ManyOfOneFrameEachShowOnlyTheirOwn) {
    // A new screen brings several portraits at once, of more than one size, and those of a size share an
    // easel: a ball's picture, then a flat bar's of the same size, which must not show the ball, and a small
    // one.
    test::DrawnEngine game;
    const auto modelOf = [](Color color, bool ball) {
        return ObjectTemplate("Model", [color, ball](SceneObject& root) {
            const auto mesh = ball ? shapes::Sphere(0.1f, color, 24).ToMesh()
                                   : shapes::Box({0.4f, 0.05f, 0.05f}, color).ToMesh();
            AddMesh(root.AddChild("Model"), mesh, Material::Make(Shader::Unlit));
        });
    };
    const struct {
        glm::ivec2 size;
        Color color;
        bool ball;
        // The smaller y of the portrait's area, which is its lower edge on screen. Areas 600 high
        // start 640 apart and so do not touch.
        float top;
    } portraits[] = {
        {{600, 600}, kGreen, true, 0}, {{600, 600}, kYellow, false, 640}, {{100, 100}, kRed, false, 1280}};
    std::vector<ObjectTemplate> models;
    // Keeps the earlier templates where they are while later ones are added, since the portraits
    // are built from their prototypes.
    models.reserve(std::size(portraits));
    Rectangles source;
    source.Add({{0, 0}, {1080, 1920}}, kBlue);
    for (const auto& each : portraits) {
        Portrait portrait{.size = each.size, .viewAngles = {0, 0, 0}, .margin = 0.1f};
        portrait.Add(models.emplace_back(modelOf(each.color, each.ball)).Prototype());
        // All portraits are requested before the first colour is read, so they fall due in the
        // same frame.
        source.Add({{240, each.top}, {840, each.top + 600}}, kWhite, RenderToTexture(portrait));
    }
    for (const auto& each : portraits) {
        SCOPED_TRACE(fmt::format("the portrait of {} x {} at {}", each.size.x, each.size.y, each.top));
        EXPECT_TRUE(LooksLike(game.ColorAt({540, each.top + 300}), each.color));
        EXPECT_TRUE(LooksLike(game.ColorAt({260, each.top + 20}), kBlue));
        if (!each.ball) {
            // The bar is 480 long and 60 high in its area, from 270 to 330 above the lower edge.
            // At 150 there is nothing of the bar, but a ball left over from the picture before,
            // reaching from 60 to 540, would show.
            EXPECT_TRUE(LooksLike(game.ColorAt({540, each.top + 150}), kBlue));
        }
    }
}

TEST(Portrait, KeepsEachColourInItsPlaceLargeAndSmall) {
    // The renderer may keep a portrait in blocks of pixels, some of them cut by the picture's edges, whose
    // order a fault would scramble: four squares of four colours show where each block went.
    test::DrawnEngine game;
    const struct {
        glm::vec2 corner;
        Color color;
    } squares[] = {{{-1, -1}, kRed}, {{1, -1}, kGreen}, {{-1, 1}, kBlue}, {{1, 1}, kYellow}};
    const ObjectTemplate four("Four", [&](SceneObject& root) {
        for (const auto& square : squares) {
            AddMesh(root.AddChild("Square", glm::vec3(square.corner, 0.0f)),
                    shapes::Box({0.9f, 0.9f, 0.1f}, square.color).ToMesh(), Material::Make(Shader::Unlit));
        }
    });
    // Seen straight on and without a margin, the squares reach the picture's edges. The side of
    // 250 is not a power of two, so blocks of such a size are cut there.
    Portrait portrait{.size = {250, 250}, .viewAngles = {0, 0, 0}, .margin = 0};
    portrait.Add(four.Prototype());
    const std::shared_ptr<Texture> picture = RenderToTexture(portrait);

    Rectangles source;
    source.Add({{0, 0}, {1000, 1000}}, kWhite, picture);
    // Far smaller than the picture, so drawn from its smaller levels.
    source.Add({{0, 1500}, {100, 1600}}, kWhite, picture);
    for (const auto& square : squares) {
        SCOPED_TRACE(fmt::format("the square at {}, {}", square.corner.x, square.corner.y));
        // Each square's middle lies a third of the way in from the picture's sides.
        const glm::vec2 place = 0.5f + square.corner / 3.0f;
        EXPECT_TRUE(LooksLike(game.ColorAt(place * 1000.0f), square.color));
        // The tolerance is wider here because the smaller levels blend neighbouring pixels.
        EXPECT_TRUE(LooksLike(game.ColorAt(glm::vec2(0, 1500) + place * 100.0f), square.color, 0.1f));
    }
}

}  // namespace
}  // namespace engine
