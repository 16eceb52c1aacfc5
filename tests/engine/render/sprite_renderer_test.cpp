/*
 * Draws sprites, masks and trails on a flat plane and checks which colour shows at chosen points
 * of it. The fixture sets up an orthographic camera and a black sky, Halves makes two-coloured
 * sprites, and Shows reads the colour over a point of the plane z = 0.
 */
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "scenes/render_scenes.h"
#include "support/drawn_engine.h"

namespace engine {
namespace {

using namespace colors;
using test::LooksLike;

/// A flat view of the plane z = 0, before a black sky.
class FlatDrawing : public testing::Test {
protected:
    // In an orthographic view distance changes neither size nor place, so the tests can use z for
    // depth alone.
    FlatDrawing() {
        test::AddCamera({0, 0, -10}, {}).orthographic = true;
        auto& air = CreateObject("Air").Add<Atmosphere>();
        air.zenith = air.horizon = kBlack;
    }

    /// Two units wide and high.
    static std::shared_ptr<Sprite> Halves(Color left, Color right) {
        // Two pixels at one pixel per unit make the two units, and nearest filtering keeps the
        // halves apart with a hard border.
        auto texture = std::make_shared<Texture>(2, 2, left);
        for (const int y : {0, 1}) texture->SetPixel(1, y, right);
        texture->filter = Texture::Filter::Nearest;
        auto sprite = std::make_shared<Sprite>(texture);
        sprite->pixelsPerUnit = 1.0f;
        return sprite;
    }

    testing::AssertionResult Shows(glm::vec2 point, Color color) {
        return LooksLike(game.ColorOver({point, 0.0f}), color);
    }

    test::DrawnEngine game;
};

TEST_F(FlatDrawing, ASpriteLiesAboutItsPivotAndAHigherOrderCoversANearerOne) {
    SpriteRenderer& far = AddSprite(CreateObject("Far", {0, 0, 1}), Halves(kRed, kWhite));
    // With its pivot in the lower left corner the sprite covers 0 to 2 both ways, which is why
    // -0.2 is already outside.
    far.sprite->pivot = {0, 0};
    far.color = kMagenta;
    // The tint multiplies the picture: red times magenta stays red, and white becomes magenta.
    EXPECT_TRUE(Shows({0.5f, 1.8f}, kRed));
    EXPECT_TRUE(Shows({1.8f, 0.5f}, kMagenta));
    EXPECT_TRUE(Shows({-0.2f, 0.5f}, kBlack));

    AddSprite(CreateObject("Near"), Halves(kGreen, kGreen));
    EXPECT_TRUE(Shows({0.5f, 0.5f}, kGreen));
    // Order counts before depth, so the sprite at z = 1 now covers the one at z = 0.
    far.sortingOrder = 1;
    EXPECT_TRUE(Shows({0.5f, 0.5f}, kRed));
}

TEST_F(FlatDrawing, AMaskedSpriteShowsOnlyWhereItMeetsTheOpaquePartOfAMask) {
    SpriteRenderer& picture = AddSprite(CreateObject("Picture"), Halves(kRed, kBlue));
    picture.GetTransform().SetLocalScale({2, 2, 0});
    picture.masked = true;
    // A masked sprite without a mask shows nothing. The point is inside the picture, which reaches
    // from -2 to 2.
    EXPECT_TRUE(Shows({0.5f, 1.5f}, kBlack));

    auto& mask = CreateObject("Mask", {0, 1.5f, -2}).Add<SpriteMask>();
    mask.sprite = Halves(kClear, kWhite);
    // The turn brings the white right half to the top, so the mask is opaque for x from -1 to 1
    // and y from 1.5 to 2.5. The picture ends at y = 2, which leaves the strip between 1.5 and 2.
    mask.GetTransform().SetEuler({0, 0, 90});
    EXPECT_TRUE(Shows({-0.5f, 1.8f}, kRed));
    EXPECT_TRUE(Shows({0.5f, 1.8f}, kBlue));
    EXPECT_TRUE(Shows({0.5f, 1.2f}, kBlack)) << "the clear half of the mask";
    EXPECT_TRUE(Shows({0.5f, 2.2f}, kBlack)) << "beyond the picture";
    EXPECT_TRUE(Shows({1.5f, 1.8f}, kBlack)) << "beyond the mask";

    mask.SetEnabled(false);
    EXPECT_TRUE(Shows({0.5f, 1.8f}, kBlack));
}

TEST_F(FlatDrawing, ATrailTapersBehindItsObjectUntilItsTimeIsUpOrItIsDisabled) {
    auto& trail = CreateObject("Comet", {-2, 0, 0}).Add<TrailRenderer>();
    trail.width = 1.0f;
    trail.colorAlong = Gradient::Between(kRed, kRed);
    const auto fly = [&](float step) {
        // Eight steps of 0.5 take the object from -2 to 2. Each move follows a frame, so the last
        // one is seen when the colour is read.
        for (int frame = 0; frame < 8; ++frame) {
            game.Step();
            trail.GetTransform().Translate({step, 0, 0});
        }
    };

    fly(0.5f);
    EXPECT_TRUE(Shows({-1, 0}, kRed));
    // Half the width is 0.5 at the object and shrinks to 0 at the far end. At x = 1.5 it is 0.5 *
    // 3.5 / 4 = 0.44, more than 0.3. At x = -1 it is 0.125, so there only the middle line is red.
    EXPECT_TRUE(Shows({1.5f, 0.3f}, kRed));
    EXPECT_TRUE(Shows({-1, 0.3f}, kBlack));
    game.Run(trail.duration + 0.05f);
    EXPECT_TRUE(Shows({1, 0}, kBlack));

    fly(-0.5f);
    // Switching off and on again must drop the fresh trail, which would otherwise still cross the
    // origin.
    trail.SetEnabled(false);
    trail.SetEnabled(true);
    EXPECT_TRUE(Shows({0, 0}, kBlack));
}

}  // namespace
}  // namespace engine
