/*
 * Checks that pictograms cover over a quarter of their square in fully opaque pixels and have none
 * on the outermost edge.
 */
#include "content/ui/sprites.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "support/test_engine.h"

namespace content {
namespace {

TEST(Pictograms, EachFillsItsSquareWithoutBeingCutOff) {
    const test::TestEngine game;
    for (int i = 0; i < kIconCount; ++i) {
        SCOPED_TRACE(i);
        const engine::Texture& picture = *sprites::Of(Icon(i))->GetTexture();
        const auto opaque = std::ranges::count(picture.Pixels(), 255, &engine::Color32::a);
        EXPECT_GT(opaque, std::ssize(picture.Pixels()) / 4);

        const int last = picture.Width() - 1;
        int cutOff = 0;
        for (int at = 0; at <= last; ++at) {
            // Walks the four edges at once, using the width for both axes. Corners are counted
            // twice, which does not matter where zero is expected.
            for (const glm::ivec2& pixel : {glm::ivec2(at, 0), {at, last}, {0, at}, {last, at}}) {
                cutOff += picture.GetPixel(pixel.x, pixel.y).a == 1.0f;
            }
        }
        EXPECT_EQ(cutOff, 0);
    }
}

}  // namespace
}  // namespace content
