/*
 * Checks what a texture stores and refuses, mostly on the pixel data itself and without drawing a
 * scene. Textures here hold colours, one byte of coverage a pixel, or a portrait without pixels,
 * and an access that does not suit the kind throws. Fix and KeepWritingOnly narrow what may still
 * be changed, while GetRevision and ChangedSince let a reader ask which area has changed since it
 * last looked.
 */
#include "engine/render/texture.h"

#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "engine/render/portrait.h"
#include "engine/ui/sprite.h"
#include "support/drawn_engine.h"

namespace engine {
namespace {

using namespace colors;
using test::LooksLike;

TEST(Texture, SurvivesEncodingTheRightWayUp) {
    Texture texture(24, 32, kRed);
    // The last 16 of 32 rows are the upper half, as rows count from the bottom.
    std::ranges::fill(texture.Pixels().last(24 * 16), Color32::From(kBlue.WithAlpha(0.4f)));

    EXPECT_TRUE(std::ranges::equal(Texture::Decode(texture.EncodePng()).value().Pixels(), texture.Pixels()));
    // JPEG has no alpha and blurs at borders, so the samples are taken far from the one at row 16.
    const Texture lossy = Texture::Decode(texture.EncodeJpeg()).value();
    EXPECT_TRUE(LooksLike(lossy.GetPixel(5, 2), kRed, 0.05f));
    EXPECT_TRUE(LooksLike(lossy.GetPixel(5, 29), kBlue, 0.05f));

    // Input that is no picture gives an empty result, whereas the failed save below throws.
    EXPECT_FALSE(Texture::Decode({}));
    EXPECT_FALSE(Texture::Decode(std::vector(texture.EncodePng().size(), std::uint8_t{7})));
    // /dev/null is not a folder, so no file can be made in it.
    EXPECT_THROW(texture.SavePng("/dev/null/picture.png"), std::runtime_error);
}

TEST(Texture, ClampsOrWrapsWhatIsReadOutsideItAndIgnoresWhatIsWrittenThere) {
    Texture texture(2, 1, kBlack);
    texture.SetPixel(1, 0, kWhite);
    // If this write were clamped to the edge like a read, it would turn pixel 0 red and the next
    // check would fail.
    texture.SetPixel(-1, 1, kRed);
    EXPECT_EQ(texture.GetPixel(-1, 5), kBlack);
    // The pixel centres lie at 0.25 and 0.75, so 0.5 is an even mix of black and white.
    EXPECT_TRUE(LooksLike(texture.Sample({0.5f, 0.5f}), kGrey));
    EXPECT_TRUE(LooksLike(texture.Sample({1, 0.5f}), kWhite));

    texture.wrap = Texture::Wrap::Repeat;
    EXPECT_EQ(texture.GetPixel(-1, 5), kWhite);
    // When repeating, the right edge lies between the last pixel and the first one again, hence
    // grey where clamping gave white.
    EXPECT_TRUE(LooksLike(texture.Sample({1, 0.5f}), kGrey));
}

TEST(Texture, OfCoverageKeepsOneByteAPixelThatReadsAsWhiteOfThatOpacity) {
    Texture texture(3, 2, kRed.WithAlpha(0.5f), Texture::Format::Coverage);
    EXPECT_EQ(texture.GetFormat(), Texture::Format::Coverage);
    EXPECT_EQ(texture.Coverage().size(), 6u);
    // Half opacity is 0.5 * 255 = 127.5, rounded to 128. The red of the fill colour is dropped.
    EXPECT_EQ(texture.Coverage()[5], 128);
    EXPECT_TRUE(LooksLike(texture.GetPixel(2, 1), kWhite));
    EXPECT_NEAR(texture.GetPixel(2, 1).a, 0.5f, 0.01f);

    texture.SetPixel(1, 1, kBlack.WithAlpha(0.25f));
    // Pixel (1, 1) is at 1 * 3 + 1 = 4, and a quarter of 255 rounds to 64.
    EXPECT_EQ(texture.Coverage()[4], 64);
    constexpr Color32 kQuarterWhite{255, 255, 255, 64};
    EXPECT_EQ(texture.GetPixel(1, 1), kQuarterWhite.ToColor());
    // This is the exact centre of pixel (1, 1), so no neighbour mixes in.
    EXPECT_NEAR(texture.Sample({0.5f, 0.75f}).a, 0.25f, 0.01f);

    EXPECT_THROW(texture.Pixels(), std::logic_error);
    EXPECT_THROW(texture.EncodePng(), std::logic_error);
    EXPECT_THROW(Texture(2, 2).Coverage(), std::logic_error);
}

TEST(Texture, OfAPortraitHoldsNoPixels) {
    const std::shared_ptr<Texture> texture = RenderToTexture({.size = {320, 240}});
    EXPECT_EQ(texture->Size(), glm::ivec2(320, 240));
    EXPECT_TRUE(texture->GetPortrait());
    // There are no pixels to read or write, so each access throws instead of giving an empty
    // picture.
    EXPECT_THROW(texture->Pixels(), std::logic_error);
    EXPECT_THROW(texture->GetPixel(0, 0), std::logic_error);
    EXPECT_THROW(texture->SetPixel(0, 0, kRed), std::logic_error);
    EXPECT_THROW(Texture({4, 4}, nullptr), std::invalid_argument);
}

TEST(Texture, FixedIsReadButNotChangedAsAPaintedSpritesPictureIs) {
    Texture texture(2, 2, kRed);
    texture.Fix();
    EXPECT_TRUE(texture.HoldsPixels());
    // The const overload still reads a fixed texture. The plain one below could be written through
    // and throws.
    EXPECT_EQ(std::as_const(texture).Pixels()[3], Color32::From(kRed));
    EXPECT_EQ(texture.GetPixel(1, 1), kRed);
    EXPECT_FALSE(texture.EncodePng().empty());
    EXPECT_THROW(texture.SetPixel(0, 0, kBlue), std::logic_error);
    EXPECT_THROW(texture.Pixels(), std::logic_error);
    EXPECT_THROW(texture.Upload(), std::logic_error);

    // A copy has pixels of its own and starts out changeable, even when its source is fixed.
    Texture copy = texture;
    EXPECT_FALSE(copy.IsFixed());
    copy.SetPixel(0, 0, kBlue);
    copy.Upload();
    EXPECT_EQ(copy.GetPixel(0, 0), kBlue);

    const Sprite painted({1, 1}, [] { return std::make_shared<Texture>(1, 1); });
    // A sprite that paints its own picture fixes it, while a texture handed in is left as it was.
    EXPECT_TRUE(painted.GetTexture()->IsFixed());
    EXPECT_FALSE(Sprite(std::make_shared<Texture>(1, 1)).GetTexture()->IsFixed());
}

TEST(Texture, WrittenTakesAreasOfOpacitiesAndNothingElse) {
    Texture texture(4, 3, kClear, Texture::Format::Coverage);
    const Revision seen = texture.GetRevision();
    // Two rows of three, from the bottom up.
    texture.Write({{1, 1}, {3, 2}}, std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(texture.ChangedSince(seen).origin, glm::ivec2(1, 1));
    EXPECT_EQ(texture.ChangedSince(seen).size, glm::ivec2(3, 2));
    // The area starts at column 1 of row 1 in a texture 4 wide, so its rows fill places 5 to 7 and
    // 9 to 11.
    const std::array<std::uint8_t, 12> expected{0, 0, 0, 0, 0, 1, 2, 3, 0, 4, 5, 6};
    EXPECT_TRUE(std::ranges::equal(texture.Coverage(), expected));

    texture.KeepWritingOnly();
    // It counts as fixed, yet Write still works, unlike after a plain Fix.
    EXPECT_TRUE(texture.IsFixed());
    texture.Write({{0, 0}, {1, 1}}, std::array<std::uint8_t, 1>{9});
    EXPECT_EQ(std::as_const(texture).Coverage()[0], 9);
    EXPECT_THROW(texture.Coverage(), std::logic_error);
    EXPECT_THROW(texture.SetPixel(0, 0, kWhite), std::logic_error);

    const std::array<std::uint8_t, 4> four{};
    // The first area ends at column 5 of 4, the second starts before column 0, and the third has 2
    // pixels for 4 bytes.
    EXPECT_THROW(texture.Write({{3, 0}, {2, 2}}, four), std::invalid_argument);
    EXPECT_THROW(texture.Write({{-1, 0}, {2, 2}}, four), std::invalid_argument);
    EXPECT_THROW(texture.Write({{0, 0}, {1, 2}}, four), std::invalid_argument);

    Texture fixed(2, 2, kClear, Texture::Format::Coverage);
    fixed.Fix();
    EXPECT_THROW(fixed.Write({{0, 0}, {2, 2}}, four), std::logic_error);
    Texture colour(2, 2);
    EXPECT_THROW(colour.Write({{0, 0}, {2, 2}}, four), std::logic_error);
    EXPECT_THROW(colour.KeepWritingOnly(), std::logic_error);
}

TEST(Texture, KnowsWhatARendererHasMissed) {
    Texture texture(64, 64);
    const Revision seen = texture.GetRevision();
    texture.Upload({{4, 8}, {2, 2}});
    texture.Upload({{10, 60}, {2, 9}});
    EXPECT_EQ(texture.ChangedSince(seen).origin, glm::ivec2(4, 8));
    // Both areas are joined into one box and cut off at the edge: x from 4 to 12, and y from 8 to
    // 64 although the second upload reaches 69.
    EXPECT_EQ(texture.ChangedSince(seen).size, glm::ivec2(8, 56));

    for (int i = 0; i < 1000; ++i) texture.Upload({{0, 0}, {1, 1}});
    // After very many uploads the answer is the whole texture, larger than what was touched but
    // never too small.
    EXPECT_EQ(texture.ChangedSince(seen).size, texture.Size());
}

}  // namespace
}  // namespace engine
