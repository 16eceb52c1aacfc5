#include "engine/ui/internal/glyph_atlas.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMaxPages = 4;
constexpr int kEmSizes[] = {12, 17, 24, 34, 48, 68, 96, 136, 192, 272};
constexpr float kSmallText = 48.0f;  ///< Pixels to the em.
constexpr float kSmallTextOversampling = 1.4f;
/// Clear pixels round each glyph, into which its edge is blended.
constexpr int kMargin = 1;

}  // namespace

int GlyphAtlas::EmSizeFor(float shownPixels) {
    const float wanted = shownPixels < kSmallText ? shownPixels * kSmallTextOversampling : shownPixels;
    for (const int size : kEmSizes) {
        if (float(size) >= wanted) return size;
    }
    return *std::rbegin(kEmSizes);
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(const GlyphShape& shape) {
    auto found = glyphs.find(shape);
    if (found == glyphs.end()) {
        Entry entry = Store(Font::Default().Rasterize(shape), shape.emSize);
        found = glyphs.insert_or_assign(shape, std::move(entry)).first;
    }
    found->second.lastFrame = frame;
    return found->second.glyph;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap, int emSize) {
    if (bitmap.coverage.empty()) return {};
    const glm::ivec2 size = bitmap.size + 2 * kMargin;
    const glm::ivec2 corner = Reserve(size);

    std::vector<std::uint8_t> framed(std::size_t(size.x) * std::size_t(size.y));
    for (int y = 0; y < bitmap.size.y; ++y) {
        const auto from = bitmap.coverage.begin() + std::ptrdiff_t(y) * bitmap.size.x;
        std::copy(from, from + bitmap.size.x,
                  framed.begin() + std::ptrdiff_t(kMargin + y) * size.x + kMargin);
    }
    page->Write({corner, size}, framed);

    const auto scaled = [&](glm::ivec2 origin, int unit) {
        return Rect{glm::vec2(origin) / float(unit), glm::vec2(origin + size) / float(unit)};
    };
    return {{page, scaled(corner, kPageSide), scaled(bitmap.origin - kMargin, emSize)}, size.x * size.y};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (size.x > kPageSide || size.y > kPageSide) throw std::length_error("A glyph's outline is too wide");
    if (cursor.x + size.x > kPageSide) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (!page || cursor.y + size.y > kPageSide) StartPage();
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

void GlyphAtlas::StartPage() {
    // The pages given up go once the drawings that use them have gone; what is shown again is drawn anew.
    if (++pageCount > kMaxPages || (pageCount > 1 && FewInUse())) {
        glyphs.clear();
        pageCount = 1;
    }
    page = std::make_shared<Texture>(kPageSide, kPageSide, colors::kClear, Texture::Format::Coverage);
    // Glyphs are only added, so once the page has been drawn the renderer's copy is all that it needs.
    page->KeepWritingOnly();
    cursor = {};
    rowHeight = 0;
}

bool GlyphAtlas::FewInUse() const {
    // This frame's and the last, as a frame may draw only part of its text before the page fills.
    std::int64_t pixels = 0;
    for (const auto& [shape, entry] : glyphs) {
        if (entry.lastFrame >= frame - 1) pixels += entry.pixels;
    }
    return pixels <= std::int64_t(kPageSide) * kPageSide / 2;
}

}  // namespace engine
