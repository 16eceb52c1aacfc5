#pragma once

#include <map>
#include <memory>

#include "engine/core/maths.h"
#include "engine/ui/internal/font.h"

namespace engine {

class Texture;

/// The glyphs drawn lately, packed into coverage textures. When a page is full and what was drawn in the last
/// frames would fill at most half of one, it starts afresh, so that the pages follow the text on the screen;
/// otherwise it starts another page, and afresh only after a few.
class GlyphAtlas {
public:
    struct Glyph {
        std::shared_ptr<Texture> page;  ///< Null for a blank.
        Rect uv;
        Rect area;  ///< Ems from the pen on the baseline.
    };

    /// The size at which to draw glyphs that are shown this many pixels to the em. There are few such sizes,
    /// so that growing text needs few glyphs; small text gets finer ones, which stay crisp between pixels.
    static int EmSizeFor(float shownPixels);

    /// Valid until the next call.
    const Glyph& Get(const GlyphShape& shape);
    /// Call before the text of each frame is drawn, which marks the glyphs that are in use.
    void StartFrame() { ++frame; }

private:
    struct Entry {
        Glyph glyph;
        int pixels = 0;     ///< That it takes of its page.
        int lastFrame = 0;  ///< In which it was drawn.
    };

    Entry Store(const GlyphBitmap& bitmap, int emSize);
    glm::ivec2 Reserve(glm::ivec2 size);
    void StartPage();
    bool FewInUse() const;

    std::map<GlyphShape, Entry> glyphs;
    int frame = 0;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    glm::ivec2 cursor;
    int rowHeight = 0;
};

}  // namespace engine
