/*
 * Opens a font with FreeType, measures its characters and draws them as coverage bitmaps.
 * `Rasterize` loads the glyph's outline, thickens it if bold, sizes a bitmap for everything to
 * come, then fills the shape, adds the band round its edge and smears the result down. All of this
 * works on the face's single glyph slot and its current size, so each step relies on the one
 * before. FreeType's errors become exceptions through `Check`.
 */
#include "engine/ui/internal/font.h"

#include <set>
#include <span>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace engine {
namespace {

// FreeType gives outline coordinates in 64ths of a pixel.
constexpr float kSubpixels = 64.0f;

/// Where the distributions put WenQuanYi Micro Hei.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei-fonts/wqy-microhei.ttc",
};

// The release function is part of the type, so FreeType's handles are freed even when a later
// `Check` throws.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>,
                              std::integral_constant<std::decay_t<decltype(Release)>, Release>>;

using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

Static<std::unique_ptr<Font>> defaultFont([] { return std::make_unique<Font>(Font::FindDefaultFile()); });

void Check(FT_Error error, std::string_view action) {
    if (error != 0) throw std::runtime_error(fmt::format("Cannot {} (FreeType error {})", action, error));
}

/// Ems by which bold strokes are thicker.
float Boldness(char32_t code) {
    return code < Font::kFirstIdeographic ? 0.06f : 0.035f;
}

/// The band that a round pen of this radius leaves along the edges of the glyph in the slot.
OwnedGlyph Stroke(FT_GlyphSlot slot, float radius) {
    FT_Stroker stroker = nullptr;
    Check(FT_Stroker_New(slot->library, &stroker), "make a pen");
    const Owned<FT_Stroker, FT_Stroker_Done> ownedStroker(stroker);
    FT_Stroker_Set(stroker, FT_Fixed(radius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);

    FT_Glyph glyph = nullptr;
    Check(FT_Get_Glyph(slot, &glyph), "copy a glyph");
    const OwnedGlyph original(glyph);
    // Without `destroy`, this points `glyph` at a new glyph and leaves the copy alone, so both
    // need an owner.
    Check(FT_Glyph_Stroke(&glyph, stroker, /*destroy=*/false), "outline a glyph");
    return OwnedGlyph(glyph);
}

GlyphBitmap BlankBitmap(const FT_Outline& outline, const GlyphShape& shape) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Rounding outward keeps partly covered pixels: a left edge at -32 is -0.5 pixels, and with an
    // outline of 2 it becomes -2.5, hence -3. The drop lowers only the bottom edge, leaving room
    // for `SmearDown`.
    const glm::ivec2 low = glm::floor(glm::vec2(box.xMin, box.yMin) / kSubpixels - shape.outline);
    const glm::ivec2 high = glm::ceil(glm::vec2(box.xMax, box.yMax) / kSubpixels + shape.outline);
    GlyphBitmap bitmap{.origin = low - glm::ivec2(0, shape.drop)};
    bitmap.size = high - bitmap.origin;
    bitmap.coverage.resize(std::size_t(bitmap.size.x) * bitmap.size.y);
    return bitmap;
}

/// Adds the outline's inside to what the bitmap already covers.
void Fill(FT_Library library, FT_Outline& outline, GlyphBitmap& bitmap) {
    FT_Raster_Params parameters{};
    parameters.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    const glm::ivec2 end = bitmap.origin + bitmap.size;
    // The clip box keeps the spans inside the bitmap, as the callback below checks no bounds.
    parameters.clip_box = {bitmap.origin.x, bitmap.origin.y, end.x, end.y};
    parameters.user = &bitmap;
    parameters.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        auto& target = *static_cast<GlyphBitmap*>(user);
        for (const FT_Span& span : std::span(spans, count)) {
            // In a bitmap 10 wide with its origin at (-3, -2), a span at x 1, y 0 starts at 2 * 10
            // + 1 + 3 = 24.
            const int first = (y - target.origin.y) * target.size.x + span.x - target.origin.x;
            for (std::uint8_t& pixel : std::span(target.coverage).subspan(first, span.len)) {
                // The maximum, not the sum, so that the band and the shape may overlap without
                // overflowing a byte.
                pixel = std::max(pixel, span.coverage);
            }
        }
    };
    Check(FT_Outline_Render(library, &outline, &parameters), "draw a glyph");
}

void SmearDown(GlyphBitmap& bitmap, int pixels) {
    const auto width = static_cast<std::size_t>(bitmap.size.x);
    for (int pass = 0; pass < pixels; ++pass) {
        // Rows run from the bottom up, so each pixel reads the one above before that changes, and
        // a pass moves coverage by exactly one row. Upward, 0, 0, 0, 200 becomes 0, 200, 200, 200
        // after two passes.
        for (std::size_t i = 0; i + width < bitmap.coverage.size(); ++i) {
            bitmap.coverage[i] = std::max(bitmap.coverage[i], bitmap.coverage[i + width]);
        }
    }
}

}  // namespace

struct Font::Face {
    FT_UInt IndexOf(char32_t code) {
        const FT_UInt index = FT_Get_Char_Index(handle.get(), code);
        // Index 0 is the font's placeholder; the insertion succeeds only the first time, which
        // limits the log to one error for each character.
        if (index == 0 && missing.insert(code).second) {
            log::Error("The font has no glyph for U+{:04X}", static_cast<std::uint32_t>(code));
        }
        return index;
    }

    // Declared before the face so that it is destroyed after it: closing the library first would
    // free the face too.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> handle;
    std::set<char32_t> missing;
};

Font::Font(const std::filesystem::path& file) : face(std::make_unique<Face>()) {
    FT_Library library = nullptr;
    Check(FT_Init_FreeType(&library), "start the font library");
    face->library.reset(library);

    FT_Face handle = nullptr;
    Check(FT_New_Face(library, file.c_str(), 0, &handle), "open the font " + file.string());
    face->handle.reset(handle);
}

Font::~Font() = default;

Font& Font::Default() {
    return **defaultFont;
}

std::filesystem::path Font::FindDefaultFile() {
    for (const char* file : kFontFiles) {
        if (std::filesystem::exists(file)) return file;
    }
    throw std::runtime_error("The font WenQuanYi Micro Hei is missing: install fonts-wqy-microhei");
}

float Font::Advance(char32_t code, bool bold) {
    FT_Fixed advance = 0;
    // Unscaled advances are in font units and do not depend on the size last set: 1024 of 2048
    // units is 0.5 ems, or 0.56 for a bold Latin letter.
    Check(FT_Get_Advance(face->handle.get(), face->IndexOf(code), FT_LOAD_NO_SCALE, &advance),
          "measure a glyph");
    return float(advance) / float(face->handle->units_per_EM) + (bold ? Boldness(code) : 0.0f);
}

GlyphBitmap Font::Rasterize(const GlyphShape& shape) {
    Check(FT_Set_Pixel_Sizes(face->handle.get(), 0, shape.emSize), "size the font");
    Check(
        FT_Load_Glyph(face->handle.get(), face->IndexOf(shape.code), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP),
        "load a glyph");
    FT_GlyphSlot slot = face->handle->glyph;
    // A character without an outline, such as a space, yields an empty bitmap, which the atlas
    // keeps as a blank.
    if (slot->outline.n_points == 0) return {};
    if (shape.bold) {
        const auto thickening = FT_Pos(Boldness(shape.code) * float(shape.emSize) * kSubpixels);
        FT_Outline_Embolden(&slot->outline, thickening);
        // Emboldening grows the outline upward and to the right. Moving it down by half centres it
        // in height, while `Advance` makes room for the extra width.
        FT_Outline_Translate(&slot->outline, 0, -thickening / 2);
    }

    GlyphBitmap bitmap = BlankBitmap(slot->outline, shape);
    Fill(slot->library, slot->outline, bitmap);
    if (shape.outline > 0.0f) {
        const OwnedGlyph band = Stroke(slot, shape.outline);
        Fill(slot->library, reinterpret_cast<FT_OutlineGlyph>(band.get())->outline, bitmap);
    }
    SmearDown(bitmap, shape.drop);
    return bitmap;
}

}  // namespace engine
