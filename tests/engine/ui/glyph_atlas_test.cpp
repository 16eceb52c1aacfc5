#include "engine/ui/internal/glyph_atlas.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "support/test_engine.h"

namespace engine {
namespace {

constexpr int kLarge = 272;

std::u32string Letters() {
    std::u32string letters;
    for (char32_t code = U'A'; code <= U'Z'; ++code) letters += code;
    for (char32_t code = U'a'; code <= U'z'; ++code) letters += code;
    return letters;
}

int LivePages(const std::vector<std::weak_ptr<Texture>>& pages) {
    return static_cast<int>(std::ranges::count_if(pages, [](const auto& page) { return !page.expired(); }));
}

TEST(GlyphAtlas, PagesFollowTheTextShownLately) {
    test::TestEngine game;
    GlyphAtlas atlas;
    std::vector<std::weak_ptr<Texture>> pages;
    // A title that changes each frame, in glyphs large enough to fill a few pages over the frames.
    for (const bool bold : {false, true}) {
        for (const char32_t code : Letters()) {
            atlas.StartFrame();
            const std::shared_ptr<Texture>& page = atlas.Get({code, kLarge, bold}).page;
            ASSERT_NE(page, nullptr);
            if (pages.empty() || pages.back().lock() != page) pages.emplace_back(page);
        }
    }
    EXPECT_GE(pages.size(), 3U);
    EXPECT_EQ(LivePages(pages), 1) << "pages of glyphs no longer shown were kept";
}

TEST(GlyphAtlas, KeepsWhatIsShownWhenItFillsMoreThanHalfAPage) {
    test::TestEngine game;
    GlyphAtlas atlas;
    const std::u32string shown = U"ABCDEFGHIJKLMNOPQRSTUVWX";
    std::map<char32_t, std::shared_ptr<Texture>> pageOf;
    std::set<std::shared_ptr<Texture>> pages;
    std::shared_ptr<Texture> filled;
    // The same large text every frame, and a new glyph beside it, until it takes another page.
    for (const char32_t extra : std::u32string(U"abcdefghijklmnopqrstuvwxyz")) {
        atlas.StartFrame();
        for (const char32_t code : shown) {
            const std::shared_ptr<Texture> page = atlas.Get({code, kLarge}).page;
            const auto [kept, first] = pageOf.try_emplace(code, page);
            EXPECT_EQ(kept->second, page) << "a glyph in use was drawn again";
        }
        filled = atlas.Get({extra, kLarge}).page;
        pages.insert(filled);
    }
    EXPECT_GE(pages.size(), 2U);
    // Glyphs are only written, so every page, the one being filled too, lets its pixels go once drawn.
    for (const std::shared_ptr<Texture>& page : pages) EXPECT_TRUE(page->IsFixed());
}

}  // namespace
}  // namespace engine
