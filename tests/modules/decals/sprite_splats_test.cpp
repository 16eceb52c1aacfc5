/*
 * Exercises a splat board by asking it for splats and then looking at what appears in the scene:
 * place, colour, sorting order, turn, size and animation state. The fixture owns the engine and
 * one board, and the tests find the splats by searching the scene, since the calls that make them
 * hand nothing back here. Random numbers are scripted where an expected value depends on them.
 */
#include "modules/decals/sprite_splats.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "modules/template_pools/pre_loaded_template.h"
#include "scenes/decal_scenes.h"
#include "support/test_engine.h"

namespace {

using engine::colors::kRed;

class SpriteSplats : public testing::Test {
protected:
    static std::vector<std::string_view> States() {
        std::vector<std::string_view> states;
        for (const auto& splat : engine::FindAll<SpriteSplatter>()) {
            states.push_back(splat->animatorReference->CurrentState());
        }
        return states;
    }

    test::TestEngine game;
    DecyleUsingSpriteMaskController& board = test::AddSplatBoard({1, 1});
};

TEST_F(SpriteSplats, TakeTheirPlaceColourAndOrderAndARandomTurnAndSize) {
    // The first splat takes these in turn: 1 picks the red end of the gradient, 0.25 of a full
    // turn gives 90 degrees, and 0 gives a scale of 1.5 * 0.6 = 0.9.
    engine::random::Source().Script({1.0f, 0.25f, 0.0f});
    board.CreateSplatterWtthGradient({1, 2, 0}, engine::Gradient::Between(engine::colors::kBlack, kRed), 7);
    board.CreateSplatterWithColor({}, kRed);
    // The request after this must leave nothing behind, so two splats are found, not three.
    board.DisableSpriteSplatting();
    board.CreateSplatterWithColor({}, kRed);

    const auto splats = engine::FindAll<SpriteSplatter>();
    ASSERT_EQ(splats.size(), 2);
    EXPECT_EQ(splats[0]->GetTransform().Position(), glm::vec3(1, 2, 0));
    EXPECT_NEAR(splats[0]->GetTransform().Euler().z, 90, 0.01f);
    EXPECT_FLOAT_EQ(splats[0]->GetTransform().LocalScale().x, 1.5f * 0.6f);
    EXPECT_EQ(splats[0]->spriteRendererReference->color, kRed);
    EXPECT_EQ(splats[0]->spriteRendererReference->sortingOrder, 7);
    EXPECT_EQ(splats[1]->spriteRendererReference->sortingOrder, 2) << "the template's own";
    EXPECT_FLOAT_EQ(board.GetDistanceFromTarget({3, -1}), 1.0f);
}

TEST_F(SpriteSplats, HideOneInEachFrameEvenIfSplattingStartsAfreshMeanwhile) {
    for (int i = 0; i < 2; ++i) board.CreateSplatterWithColor({}, kRed);
    board.HideAllSplat();
    // One old splat still waits to be hidden when splatting starts again. The third splat, made
    // after HideAllSplat, must stay in APPEAR, and the null passed here must not leave the
    // background without a sprite.
    board.EnableSpriteSplatting(nullptr);
    board.CreateSplatterWithColor({}, kRed);
    EXPECT_THAT(States(), testing::ElementsAre("DISAPPEAR", "APPEAR", "APPEAR"));
    game.Step(5);
    EXPECT_THAT(States(), testing::ElementsAre("DISAPPEAR", "DISAPPEAR", "APPEAR"));
    EXPECT_TRUE(board.backgroundSpriteRenderer->sprite);
}

TEST_F(SpriteSplats, APoolWithNothingToGiveMakesNoSplat) {
    board.preloadedSpriteSplat = board.Owner().Add<PreLoadedTemplate>();
    EXPECT_NO_THROW(board.CreateSplatterWithColor({}, kRed));
    EXPECT_THAT(States(), testing::IsEmpty());
}

}  // namespace
