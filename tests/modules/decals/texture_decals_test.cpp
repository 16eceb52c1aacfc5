/*
 * Tests the two halves of marking a texture: the painter first divides a picture into groups of
 * pixels with a shade for each, then marks colour one group at a time. The first tests read the
 * stored groups directly through the shared container, the later ones count or sample painted
 * pixels. The last two go through the controller, which shows its marks on a sprite renderer and
 * leaves the source picture as it was.
 */
#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "modules/decals/decyle_for_texture.h"
#include "modules/decals/decyler_controller.h"
#include "scenes/render_scenes.h"
#include "support/test_engine.h"

namespace {

using engine::Texture;
using namespace engine::colors;

// Any alpha above zero counts as painted, so a picture must start fully transparent for the count
// to equal the pixels marked.
int CountPainted(const Texture& texture) {
    return int(std::ranges::count_if(texture.Pixels(), [](engine::Color32 pixel) { return pixel.a != 0; }));
}

class TextureDecals : public testing::Test {
protected:
    // The container has to exist before the first ProcessTextureForDecyle, because the results are
    // read back from it through Entries.
    TextureDecals() { painter.decyleTextureContainer = std::make_shared<DecyleTexturesContainer>(); }

    const std::vector<DecyleTextureInfo>& Entries() {
        return painter.decyleTextureContainer->decyleTextureInfo;
    }

    /// Paints on a 40 by 40 picture in 10 by 10 squares.
    DecylerController& AddController() {
        // An area of 0.1 makes each square a tenth of the side, 4 pixels of 40, so there are ten
        // squares each way and one mark paints 4 * 4 = 16 pixels.
        painter.ProcessTextureForDecyle(picture, true, 0.1f);
        engine::SceneObject& easel = engine::CreateObject("Easel");
        shown = easel.Add<engine::SpriteRenderer>();
        auto& controller = easel.Add<DecylerController>();
        controller.decyleForTexture = painter;
        controller.defaultSpriteToDecyle = std::make_shared<engine::Sprite>(picture);
        return controller;
    }

    test::TestEngine game;
    DecyleForTexture& painter = engine::CreateObject("Painter").Add<DecyleForTexture>();
    std::shared_ptr<Texture> picture = std::make_shared<Texture>(40, 40);
    engine::Ref<engine::SpriteRenderer> shown;
};

TEST_F(TextureDecals, SquaresShareOutEveryPixelAndTheLastTakesWhatIsLeftOver) {
    // The default division is 20 groups each way. For 45 by 41 pixels a group is 45 / 20 = 2
    // pixels wide, rounded down, so the last starts at 38 and takes pixels 38 to 44 across and 38
    // to 40 up, 7 * 3 in all. Its centre is still one pixel from its start, at 39. A side shorter
    // than 20 gets one group per pixel, as in 3 by 2.
    const struct {
        glm::ivec2 size;
        int columns, rows;
        glm::ivec2 lastCentre;
        int inLast;
    } cases[] = {
        {{400, 400}, 20, 20, {390, 390}, 400},
        {{45, 41}, 20, 20, {39, 39}, 7 * 3},
        {{3, 2}, 3, 2, {2, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.x);
        painter.ProcessTextureForDecyle(std::make_shared<Texture>(c.size.x, c.size.y));
        const DecyleTextureInfo& info = Entries().back();
        EXPECT_EQ(info.numberOfHorizontalPixelGroup, c.columns);
        EXPECT_EQ(info.numberOfVerticalPixelGroup, c.rows);
        EXPECT_EQ(info.pixelGroupInfo.back().pixelGroupPosition, c.lastCentre);
        EXPECT_EQ(info.pixelGroupInfo.back().numberOfPixelsInThisGroup, c.inLast);
    }
    // The 400 by 400 picture alone has groups of 20 by 20 pixels, so the message with these
    // numbers appears once.
    EXPECT_EQ(game.CountLogged("(PixelOnHorizontal, PixelOnVertical) : (20,20)"), 1);
}

TEST_F(TextureDecals, CirclesLightenTowardTheirRimAndSpatterBeyondIt) {
    painter.ProcessTextureForDecyle(std::make_shared<Texture>(100, 100), DecyleShape::circle, true, 0.2f, 2,
                                    0.25f);
    // An area of 0.2 gives five groups each way, 20 pixels wide. Index 12 is the middle one of the
    // 25, centred on pixel (50, 50).
    const PixelGroupInfo& middle = Entries()[0].pixelGroupInfo[12];
    // The circle reaches the corners of its square, so its radius is half the diagonal: 10 * 10 +
    // 10 * 10 = 200, and the root of that is about 14.1.
    const float radius = std::sqrt(200.0f);
    int spatters = 0;
    for (const auto& [shade, at] : middle.pixelInfo) {
        const float distance = glm::length(glm::vec2(at - 50));
        // The shade grows evenly from 0 at the centre to 0.5 at the rim. Spatters carry on the
        // same slope, and the limit of 1 is met at two radii, about 28.3 pixels out.
        EXPECT_NEAR(shade, 0.5f * distance / radius, 1e-5f);
        EXPECT_LE(shade, 1.0f);
        spatters += distance > radius;
    }
    EXPECT_NEAR(middle.numberOfPixelsInThisGroup - spatters, engine::kPi * 200, 10);
    // The ring between one and two radii covers pi * (800 - 200) pixels, and a quarter of them are
    // expected to be hit: about 471. The wide tolerance is there because the spatters are random.
    EXPECT_NEAR(spatters, engine::kPi * 600 * 0.25f, 60);
}

TEST_F(TextureDecals, AResultIsReplacedOnlyWhenAllowedAndNeverByABadArea) {
    // Without leave to override, the first result stands: 0.5 gives two groups each way, 4 in all,
    // and the 0.25 that follows is ignored.
    for (const float area : {0.5f, 0.25f}) painter.ProcessTextureForDecyle(picture, false, area);
    EXPECT_EQ(Entries()[0].numberOfPixelGroupInfo, 4);
    painter.IsOverrideAllow = true;
    // Now 0.25 replaces the entry with 4 * 4 = 16 groups. Zero and the negative area log one error
    // each and must leave that result in place, still as a single entry.
    for (const float area : {0.25f, 0.0f, -2.0f}) painter.ProcessTextureForDecyle(picture, false, area);
    ASSERT_EQ(Entries().size(), 1);
    EXPECT_EQ(Entries()[0].numberOfPixelGroupInfo, 16);
    EXPECT_EQ(game.TakeErrors().size(), 2);
}

TEST_F(TextureDecals, AMarkShadesOneGroupAndABadPlaceOrEntryNothing) {
    painter.ProcessTextureForDecyle(picture, true, 0.25f);
    // Places run from 0 up to but not including 1, so exactly 1 is already outside. NaN fails
    // every ordered comparison, so a check written as "less than 0 or at least 1" would let it
    // through.
    for (const glm::vec2& outside : {glm::vec2(1, 0), glm::vec2(0, -0.01f), glm::vec2(NAN, 0)}) {
        painter.GetDecyleTexture(0, picture, outside, kRed);
    }
    for (const int entry : {-1, 1}) painter.GetDecyleTexture(entry, picture, {}, kRed);
    EXPECT_EQ(CountPainted(*picture), 0);

    const engine::Revision before = picture->GetRevision();
    // On 40 pixels this place is (12, 32), which falls in the group of 10 by 10 pixels starting at
    // (10, 30). The pixel sampled below lies on that group's edge, where red has gone half way to
    // white (128 of 255), and alpha is 0.2 * 255 = 51.
    painter.GetDecyleTexture(0, picture, {0.3f, 0.8f}, kRed.WithAlpha(0.2f));
    EXPECT_EQ(CountPainted(*picture), 100);
    EXPECT_EQ(engine::Color32::From(picture->GetPixel(10, 39)), (engine::Color32{255, 128, 128, 51}));
    // The changed area must be just the marked group, not the whole picture.
    EXPECT_EQ(picture->ChangedSince(before).origin, glm::ivec2(10, 30));
    EXPECT_EQ(picture->ChangedSince(before).size, glm::ivec2(10, 10));
}

TEST_F(TextureDecals, RandomMarksFallOnAFreshCopyAtOnePaceHoweverOftenTheyAreStarted) {
    DecylerController& controller = AddController();
    // Starting puts down a mark at once. After three starts the shown picture still holds a single
    // mark of 16 pixels, so neither the restart nor the repeated start may add to what was there.
    controller.StartRandomDecyle();
    controller.StopRandomDecyle();
    controller.StartRandomDecyle();
    controller.StartRandomDecyle();
    EXPECT_EQ(CountPainted(*shown->sprite->GetTexture()), 16);
    // With one mark at the start and one each second, 2.5 seconds end with three marks. Two runs
    // going side by side would paint more, and the 2 seconds after the stop must add none.
    game.Run(2.5f);
    controller.StopRandomDecyle();
    game.Run(2.0f);
    EXPECT_EQ(CountPainted(*shown->sprite->GetTexture()), 3 * 16);
    EXPECT_EQ(CountPainted(*picture), 0);
}

TEST_F(TextureDecals, ATouchPaintsUnderTheFingerOnlyWhileEnabled) {
    DecylerController& controller = AddController();
    controller.cameraRefeference = test::AddCamera({0, 0, -3}, {});
    controller.isUseEmbededTouchControl = true;
    // The finger goes down before painting is enabled and stays down, so the first steps must not
    // even create a sprite. Once enabled, the same touch paints the lower right square, pixels 36
    // to 39 across and 0 to 3 up, and staying there for three steps does not spread beyond its 16
    // pixels.
    game.Press(controller.cameraRefeference->WorldToScreen({0.45f, -0.45f, 0}));
    game.Step(3);
    EXPECT_FALSE(shown->sprite);

    controller.EnableDecycle();
    game.Step(3);
    EXPECT_EQ(CountPainted(*shown->sprite->GetTexture()), 16);
    EXPECT_EQ(shown->sprite->GetTexture()->GetPixel(39, 0), kWhite);
}

}  // namespace
