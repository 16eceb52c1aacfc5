#include "engine/ui/internal/canvas_painter.h"

#include <gtest/gtest.h>

#include "content/ui/widgets.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/internal/glyph_atlas.h"
#include "engine/ui/sprite.h"
#include "support/test_engine.h"

namespace engine {
namespace {

/// Two pictures, and the batches of a canvas named by them: "A" for the first, "B" for the second.
struct CanvasPainterTest : testing::Test {
    std::string Batches() {
        std::string names;
        for (const CanvasDrawing::Batch& batch : CanvasPainter::Paint(canvas, 1.0f, glyphs).batches) {
            names += batch.texture == a->GetTexture() ? "A" : batch.texture == b->GetTexture() ? "B" : "?";
            names += std::to_string(batch.indexCount / 6);
        }
        return names;
    }

    /// A square of 100 units at `x` along the middle of the screen.
    void Add(const std::shared_ptr<Sprite>& sprite, float x) {
        content::AddImage(screen, "Square", sprite, {{x, 0}, {{100, 100}}});
    }

    test::TestEngine game;
    GlyphAtlas glyphs;
    std::shared_ptr<Sprite> a = std::make_shared<Sprite>(std::make_shared<Texture>(4, 4));
    std::shared_ptr<Sprite> b = std::make_shared<Sprite>(std::make_shared<Texture>(4, 4));
    Canvas& canvas = content::CreateCanvas("Canvas");
    SceneObject& screen = canvas.Owner();
};

TEST_F(CanvasPainterTest, APictureJoinsAnEarlierRunOfItsTextureOnlyPastWhatItDoesNotReach) {
    Add(a, -300);
    Add(b, -250);  // Over the first.
    Add(a, 0);     // Reaches neither: drawn with the first.
    Add(a, -200);  // Over the second, so after it.
    Add(b, 300);   // Reaches nothing, and goes back to the second.
    EXPECT_EQ(Batches(), "A2B2A1");

    // In the world the plane says nothing of what lies in front, and the order stays as painted.
    canvas.mode = CanvasMode::World;
    EXPECT_EQ(Batches(), "A1B1A2B1");
}

TEST_F(CanvasPainterTest, SquaresThatOnlyShareAnEdgeNeedNoOrder) {
    Add(a, 0);
    Add(b, 100);
    Add(a, 200);
    EXPECT_EQ(Batches(), "A2B1");
}

}  // namespace
}  // namespace engine
