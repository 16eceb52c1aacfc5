#pragma once

#include <map>
#include <memory>

#include "engine/core/maths.h"
#include "engine/ui/font.h"

namespace engine {

class Texture;

/// The glyphs drawn so far, packed into a few coverage textures. When those are full it starts afresh.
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

private:
    Glyph Store(const GlyphBitmap& bitmap, int emSize);
    glm::ivec2 Reserve(glm::ivec2 size);
    void StartPage();

    std::map<GlyphShape, Glyph> glyphs;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    glm::ivec2 cursor;
    int rowHeight = 0;
};

}  // namespace engine
