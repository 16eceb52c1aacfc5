/*
 * Holds one shared library of sprites and hands out pointers to them. A sprite gets its size, its
 * border and a function that paints its artwork, so making the library stores recipes and paints
 * nothing. Nine-sliced shapes and whole pictures differ in their size, border and resolution.
 */
#include "content/ui/sprites.h"

#include <array>

#include "content/ui/icon_art.h"
#include "engine/core/static.h"

namespace content::sprites {
namespace {

using engine::colors::kWhite;
using SpritePointer = std::shared_ptr<engine::Sprite>;

constexpr int kPicturePixels = 192;
constexpr int kSlicedPixels = 128;
/// A shape stops this short of its picture's edge, which would otherwise be hard.
constexpr float kSlicedMargin = 2.0f;
/// The border is half the picture: a middle of any width would blur where it is squeezed.
constexpr float kSlicedBorder = kCornerRadius + kSlicedMargin;
constexpr float kLip = 10.0f;

/// A sprite of `side` units for the artwork that `draw` returns.
SpritePointer Lazy(float side, float border, int pixels, std::function<Artwork()> draw) {
    // The function captures copies, because it is called after `Lazy` has returned.
    return std::make_shared<engine::Sprite>(glm::vec2(side),
                                            engine::Sprite::Border{border, border, border, border},
                                            [=] { return PaintArtwork(draw(), side, pixels); });
}

SpritePointer Sliced(std::function<Artwork()> draw) {
    // This gives a picture of 84 units with borders of 42, so opposite borders meet in the middle.
    return Lazy(2.0f * kSlicedBorder, kSlicedBorder, kSlicedPixels, std::move(draw));
}

SpritePointer Picture(std::function<Artwork()> draw) {
    return Lazy(kIconSide, 0.0f, kPicturePixels, std::move(draw));
}

Figure Slab() {
    // With no middle between the borders, the four round corners together form a circle.
    return Figure::Circle({}, kCornerRadius);
}

Artwork PanelArtwork() {
    // White covers the overlap with a copy 10 higher, which leaves the darker lip below.
    return {{Slab(), kWhite.Shaded(0.72f)}, {Slab() & Slab().Moved({0, kLip}), kWhite}};
}

Artwork GlossArtwork() {
    // Taking away a copy 7 lower leaves a white crescent along the top.
    return {{Slab(), kWhite.Shaded(0.9f)}, {Slab() - Slab().Moved({0, -kLip * 0.7f}), kWhite}};
}

Artwork SunburstArtwork() {
    // Rays stand 30 degrees apart and fill about half of that. They run to 60, past the fade
    // radius of 50, so they fade out before they end.
    const Figure rays = Figure::Polygon({{0, 0}, {8, 60}, {-8, 60}}).Repeated(12);
    return {{.figure = rays, .color = kWhite, .fadeRadius = kIconSide * 0.5f}};
}

struct Library {
    Library() {
        // `i` is captured by value, so each function keeps its own icon.
        for (int i = 0; i < kIconCount; ++i) icons[i] = Picture([i] { return IconArtwork(Icon(i)); });
    }

    std::array<SpritePointer, kIconCount> icons;
    SpritePointer rounded = Sliced([] { return Artwork{{Slab(), kWhite}}; });
    SpritePointer panel = Sliced(PanelArtwork);
    SpritePointer gloss = Sliced(GlossArtwork);
    // The fade spans 15 either side of 27, from 12 to 42, and so ends exactly at the picture's
    // edge.
    SpritePointer blur = Sliced([] { return Artwork{{Figure::Circle({}, 27.0f), kWhite, 30.0f}}; });
    SpritePointer disc = Picture([] { return Artwork{{Figure::Circle({}, 49.0f), kWhite}}; });
    SpritePointer ring = Picture([] { return Artwork{{Figure::Circle({}, 41.0f).Edge(16.0f), kWhite}}; });
    // Here the blur runs from the centre to the edge at 50, which leaves no solid core.
    SpritePointer glow = Picture([] { return Artwork{{Figure::Circle({}, 25.0f), kWhite, 50.0f}}; });
    SpritePointer sunburst = Picture(SunburstArtwork);
};

engine::Static<Library> library;

}  // namespace

SpritePointer Of(Icon icon) {
    // `at` throws for a value outside the enumeration.
    return library->icons.at(static_cast<std::size_t>(icon));
}

SpritePointer Rounded() {
    return library->rounded;
}

SpritePointer Panel() {
    return library->panel;
}

SpritePointer Gloss() {
    return library->gloss;
}

SpritePointer Blur() {
    return library->blur;
}

SpritePointer Disc() {
    return library->disc;
}

SpritePointer Ring() {
    return library->ring;
}

SpritePointer Glow() {
    return library->glow;
}

SpritePointer Sunburst() {
    return library->sunburst;
}

}  // namespace content::sprites
