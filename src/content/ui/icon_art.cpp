/*
 * Describes each pictogram as coats of paint, in a square centred on the origin with y pointing
 * up. Most builders join simple figures into one body, list the inked or coloured details, and
 * hand both to `Outlined`, which adds the rim and the shading. `IconArtwork` picks the builder for
 * an icon. The result is a description, which `PaintArtwork` can turn into pixels.
 */
#include "content/ui/icon_art.h"

#include "content/ui/theme.h"

namespace content {
namespace {

using engine::Color;
using engine::colors::kWhite;
using theme::kInk;
using F = Figure;

constexpr Color kShade = Color::Hex(0xC9D0DE);
constexpr Color kDeepGold = Color::Hex(0xE8940F);
constexpr Color kPaleGold = Color::Hex(0xFFF0A8);

/// The body in a dark outline that is heavier below, with a shaded underside and the details on top.
Artwork Outlined(const Figure& body, const Artwork& details = {}, Color color = kWhite,
                 Color shade = kShade) {
    const Figure outline = body.Grown(4.5f);
    // The second copy of the outline, 3 lower, makes the rim 7.5 thick below and 4.5 above. The
    // last coat covers the body where it overlaps itself moved up by 4, so a strip of shade 4 high
    // stays visible along the bottom.
    Artwork artwork{
        {outline | outline.Moved({0, -3}), kInk}, {body, shade}, {body & body.Moved({0, 4}), color}};
    // Details go on last and are neither shaded nor clipped to the body.
    artwork.insert(artwork.end(), details.begin(), details.end());
    return artwork;
}

/// Points right, with the middle of its base at the origin.
Figure ArrowHead(float size) {
    // Growing rounds the corners and adds 3 all round, so size 30 reaches from -3 to 37.5.
    return F::Polygon({{0, size}, {size * 1.15f, 0}, {0, -size}}).Grown(3);
}

Figure Arrow() {
    // The shaft ends at 10 and the head starts at 0, so they overlap without a seam.
    return F::Box({-14, 0}, {48, 27}, 5) | ArrowHead(30).Moved({3, 0});
}

Figure StarFigure() {
    // One point of the star as a kite. Its side corners lie 36 degrees off the vertical, half of
    // the 72 between copies, so neighbours meet there. The lowest corner goes past the origin to
    // leave no hole in the middle.
    return F::Polygon({{0, 38}, {12.5f, 17.2f}, {0, -10}, {-12.5f, 17.2f}}).Repeated(5).Grown(4);
}

Artwork Retry() {
    // The head is turned to point down, placed on the ring at 0 degrees, and then swung round the
    // origin to 62, where the arc starts. It thus points clockwise, into the gap.
    const Figure head = ArrowHead(16).Turned(-90).Moved({27, 0}).Turned(62);
    return Outlined((F::Arc({27, 27}, 62, 320, 16) | head).Moved({-2, -3}));
}

Artwork Lock() {
    // The edge of a tall capsule makes a closed loop, whose lower end disappears into the lock's
    // body.
    const Figure shackle = F::Box({0, 10}, {38, 52}, 19).Edge(10);
    const Figure keyhole = F::Circle({0, -9}, 7) | F::Stroke({{0, -9}, {0, -23}}, 7);
    return Outlined(shackle | F::Box({0, -14}, {66, 48}, 10), {{keyhole, kInk}});
}

Artwork Wheel() {
    // Twelve boxes across the rim cut notches 5.5 deep for the tread.
    const Figure tyre = F::Circle({}, 42) - F::Box({0, 42}, {6, 11}, 2).Repeated(12);
    const Figure spokes =
        F::Stroke({{0, 0}, {0, 19}}, 7).Repeated(5) | F::Circle({}, 9) | F::Circle({}, 20).Edge(4);
    // The order matters: the dark disc covers the middle of the tyre, the spokes lie on it, and
    // the dot marks the hub.
    return Outlined(tyre, {{F::Circle({}, 27), kInk}, {spokes, kWhite}, {F::Circle({}, 3.5f), kInk}});
}

Artwork Block() {
    const Figure cube = F::Polygon({{0, 38}, {34, 21}, {34, -19}, {0, -37}, {-34, -19}, {-34, 21}}).Grown(3);
    // Drawn far too large and then clipped to the cube, so that the right face follows its rounded
    // outline.
    const Figure side = F::Polygon({{0, 3}, {50, 29}, {50, -50}, {0, -50}}) & cube;
    // Half of a Y, which mirroring completes. Its ends run past the cube into the dark rim.
    const Figure edges = F::Stroke({{38, 23}, {0, 3}, {0, -40}}, 4.5f).Mirrored();
    return Outlined(cube, {{side, kShade}, {edges, kInk}});
}

Artwork Weapon() {
    // Barrel and muzzle seam share this one tilt and shift, so they stay aligned.
    const auto aimed = [](const Figure& figure) { return figure.Turned(28).Moved({-12, -2}); };
    const Figure barrel = aimed(F::Box({22, 0}, {52, 19}, 3) | F::Box({47, 0}, {13, 27}, 4));
    const Figure turret = F::Circle({-12, -6}, 24);
    const Figure base = F::Box({-10, -28}, {62, 18}, 6);
    // The turret's rim is inked just where it crosses the barrel, as the two are merged in the
    // body.
    const Figure seams = (turret.Grown(1).Edge(4) & barrel) | F::Stroke({{-38, -18}, {14, -18}}, 4) |
                         aimed(F::Stroke({{39, -10}, {39, 10}}, 4)) | F::Circle({-12, -2}, 6);
    return Outlined(barrel | turret | base, {{seams, kInk}});
}

Artwork Cockpit() {
    const Figure cab = F::Polygon({{-21, 30}, {21, 30}, {29, 0}, {-29, 0}}).Grown(5);
    // Mirroring applies to the last box alone, and makes two wheels of it.
    const Figure body = cab | F::Box({0, -9}, {82, 32}, 10) | F::Box({26, -27}, {17, 20}, 5).Mirrored();
    const Figure glass = F::Polygon({{-17, 25}, {17, 25}, {21, 10}, {-21, 10}}).Grown(2);
    const Figure front = F::Circle({26, -8}, 7).Mirrored() | F::Stroke({{-9, -10}, {9, -10}}, 6);
    return Outlined(body, {{glass | front, kInk}});
}

Figure Heart() {
    // The circle and the polygon both cross the middle line, so the mirrored halves join without a
    // gap. What lies left of it is dropped.
    return (F::Circle({19, 13}, 22) | F::Polygon({{0, -33}, {31, 0.5f}, {0, 12}}).Grown(4.5f)).Mirrored();
}

Artwork Flag() {
    const Figure cloth = F::Box({6, 15}, {64, 48}, 3);
    Artwork checks;
    // Columns and rows of a 4 by 3 board, of which the squares with an even sum are inked. Cell
    // (3, 1) is centred at (27, 15).
    for (const glm::vec2& cell : {glm::vec2(0, 0), {2, 0}, {1, 1}, {3, 1}, {0, 2}, {2, 2}}) {
        checks.push_back({F::Box(glm::vec2(-15, 1) + 14.0f * cell, {14, 14}), kInk});
    }
    return Outlined(cloth | F::Stroke({{-30, -36}, {-30, 37}}, 9), checks);
}

Artwork Turn() {
    // The arc ends at 418 degrees, which is 58, near (19, 18). The head sits there and points left
    // across the gap at the top.
    const Figure head = ArrowHead(13).Turned(165).Moved({17, 20});
    return Outlined(F::Arc({36, 21}, 128, 418, 12) | head);
}

Artwork Shop() {
    const Figure frame = F::Stroke({{-38, 32}, {-27, 32}, {-15, -14}, {28, -14}}, 8);
    const Figure basket = F::Polygon({{-22, 20}, {38, 20}, {31, -1}, {-17, -1}}).Grown(3.5f);
    return Outlined(frame | basket | F::Circle({-10, -30}, 8) | F::Circle({23, -30}, 8));
}

Artwork Video() {
    // An arrow head starts at its base, so it is shifted left to look centred.
    return Outlined(F::Box({}, {82, 62}, 15), {{ArrowHead(13).Moved({-6, 1}).Grown(1), kInk}});
}

Figure Gear() {
    // The teeth start at 21, well inside the disc. The hole is cut last, from the joined figure.
    return (F::Circle({}, 30) | F::Box({0, 31}, {17, 20}, 4).Repeated(8)) - F::Circle({}, 14);
}

Artwork Shield() {
    // Describes the right half. The corner at (-9, 0) keeps the middle line inside the figure
    // instead of on its edge.
    const Figure shield = F::Polygon({{0, 34}, {27, 25}, {27, -2}, {23, -13}, {14, -24}, {0, -33}, {-9, 0}})
                              .Grown(7)
                              .Mirrored();
    // The box covers everything right of the middle, which shades that half of the shield.
    return Outlined(shield, {{shield & F::Box({25, 0}, {50, 100}), kShade}});
}

Artwork Skull() {
    // Eyes, nose and the gaps between the teeth form one figure, since they share a coat of ink.
    const Figure face = F::Circle({15, 3}, 10).Mirrored() |
                        F::Polygon({{0, -9}, {3, -15}, {-3, -15}}).Grown(2) |
                        F::Stroke({{7, -27}, {7, -38}}, 4).Mirrored();
    return Outlined(F::Box({0, 9}, {74, 62}, 30) | F::Box({0, -22}, {44, 32}, 8), {{face, kInk}});
}

Artwork Trophy() {
    const Figure cup = F::Box({0, 15}, {52, 46}, 23);
    // Squares off the upper corners of the cup, whose own box is rounded all round.
    const Figure brim = F::Box({0, 27}, {52, 24}, 3);
    // Full rings, with their inner parts merged into the cup.
    const Figure handles = F::Circle({27, 18}, 11).Edge(8).Mirrored();
    const Figure foot = F::Box({0, -14}, {12, 24}) | F::Box({0, -31}, {44, 14}, 5);
    return Outlined(cup | brim | handles | foot, {{StarFigure().Scaled(0.34f).Moved({0, 18}), kPaleGold}},
                    theme::kCoin, kDeepGold);
}

Artwork Warning() {
    const Figure mark = F::Stroke({{0, 16}, {0, -5}}, 10) | F::Circle({0, -20}, 5.5f);
    // Growing by 7 is what rounds the triangle's corners.
    return Outlined(F::Polygon({{0, 32}, {35, -28}, {-35, -28}}).Grown(7), {{mark, kInk}}, theme::kWarning,
                    kDeepGold);
}

Artwork Coin() {
    const Figure star = StarFigure().Scaled(0.52f);
    // The second disc is the first one clipped by a copy 4 lower, which leaves a dark crescent at
    // the top, so the face looks sunken. The star lies over its own shadow, and the arc is a glint
    // at the upper left.
    const Artwork face{{F::Circle({0, 1}, 31), kDeepGold},
                       {F::Circle({0, 1}, 31) & F::Circle({0, -3}, 31), Color::Hex(0xF9B01C)},
                       {star.Moved({0, -3}), kDeepGold},
                       {star, kPaleGold},
                       {F::Arc({36, 36}, 105, 155, 4), kWhite.WithAlpha(0.85f)}};
    return Outlined(F::Circle({}, 42), face, theme::kCoin, kDeepGold);
}

/// `press` is how much shorter the hand looks as it touches.
Artwork Hand(float press) {
    const auto pressed = [press](const Figure& figure) { return figure.Moved({0, press}); };
    const Figure index = F::Stroke({{-9, 27}, {-9, -10}}, 14);
    const Figure knuckles = F::Stroke({{4, 3}, {4, -10}}, 13) | F::Stroke({{16, 0}, {16, -10}}, 13) |
                            F::Stroke({{27, -4}, {27, -14}}, 12);
    const Figure palm = F::Box({8.5f, -19}, {49, 32}, 15) | F::Stroke({{-27, -9}, {-8, -27}}, 14);
    const Figure cuff = F::Box({8, -37}, {40, 10}, 3);
    const Figure creases = F::Stroke({{-2, 8}, {-2, -5}}, 2.5f) | F::Stroke({{10, 6}, {10, -6}}, 2.5f) |
                           F::Stroke({{22, 2}, {22, -8}}, 2.5f) | F::Stroke({{-11, -31}, {27, -31}}, 2.5f);
    // The index finger stays put while the rest moves up by `press`, so the fingertip keeps its
    // place in both hands.
    return Outlined(index | pressed(knuckles | palm | cuff),
                    {{pressed(cuff), theme::kInfo}, {pressed(creases), kInk}});
}

Artwork PressedHand() {
    Artwork artwork = Hand(8);
    // Turns the pivot fraction into drawing units: (0.41, 0.82) becomes (-9, 32), at the tip of
    // the index finger.
    const Figure spot = F::Circle((kFingertip - 0.5f) * kIconSide, 17);
    // Inserted at the front to lie beneath the hand, with 2 units of ink showing round the
    // coloured spot.
    artwork.insert(artwork.begin(), {{spot, kInk}, {spot.Grown(-2), theme::kWarning}});
    return artwork;
}

Figure NoteHead(glm::vec2 centre) {
    // Tilted before it is moved, so it turns about its own centre.
    return F::Box({}, {27, 19}, 9.5f).Turned(20).Moved(centre);
}

Artwork Music() {
    const Figure stems = F::Box({-10, 4}, {8, 58}) | F::Box({32, 12}, {8, 58});
    // The beam spans from -14 to 36, the outer sides of the two stems.
    const Figure beam = F::Polygon({{-14, 26}, {36, 38}, {36, 24}, {-14, 12}});
    return Outlined(NoteHead({-21, -24}) | NoteHead({21, -16}) | stems | beam.Grown(2));
}

Artwork Speaker() {
    const Figure cone =
        F::Box({-27, 0}, {20, 30}, 3) | F::Polygon({{-20, 14}, {2, 34}, {2, -34}, {-20, -14}});
    // Both arcs are moved by the same amount, so they keep a common centre.
    const Figure waves =
        F::Arc({15, 15}, -52, 52, 8).Moved({8, 0}) | F::Arc({29, 29}, -52, 52, 8).Moved({8, 0});
    return Outlined(cone.Grown(2) | waves);
}

}  // namespace

Artwork IconArtwork(Icon icon) {
    switch (icon) {
        case Icon::Play: return Outlined(F::Polygon({{-22, 31}, {31, 0}, {-22, -31}}).Grown(7));
        case Icon::Next: return Outlined(Arrow());
        // Turning the figure, and not the finished artwork, keeps the shade and the heavier rim at
        // the bottom.
        case Icon::Back: return Outlined(Arrow().Turned(180));
        case Icon::Retry: return Retry();
        // Four arms from the centre make a plus, which the turn makes a cross.
        case Icon::Close: return Outlined(F::Stroke({{0, 0}, {0, 36}}, 20).Repeated(4).Turned(45));
        case Icon::Tick: return Outlined(F::Stroke({{-30, 0}, {-9, -22}, {31, 24}}, 20));
        case Icon::Plus: return Outlined(F::Stroke({{0, 0}, {0, 28}}, 21).Repeated(4));
        case Icon::Lock: return Lock();
        case Icon::Wheel: return Wheel();
        case Icon::Block: return Block();
        case Icon::Weapon: return Weapon();
        case Icon::Cockpit: return Cockpit();
        case Icon::Heart: return Outlined(Heart());
        case Icon::Bolt:
            return Outlined(
                F::Polygon({{12, 39}, {-26, -6}, {-3, -6}, {-11, -37}, {26, 9}, {4, 9}}).Grown(3.5f));
        case Icon::Flag: return Flag();
        case Icon::Upgrade: return Outlined(Arrow().Turned(90));
        case Icon::Turn: return Turn();
        // Mirroring repeats the right half, head included, on the left.
        case Icon::Steer: return Outlined((F::Box({}, {44, 17}) | ArrowHead(18).Moved({19, 0})).Mirrored());
        case Icon::Shop: return Shop();
        case Icon::Star: return Outlined(StarFigure().Moved({0, -2}));
        case Icon::Video: return Video();
        case Icon::Settings: return Outlined(Gear());
        case Icon::Shield: return Shield();
        case Icon::Skull: return Skull();
        case Icon::Music: return Music();
        case Icon::Speaker: return Speaker();
        case Icon::Strike:
            return Outlined(F::Circle({}, 35).Edge(10) | F::Stroke({{-25, -25}, {25, 25}}, 10));
        case Icon::Trophy: return Trophy();
        case Icon::Warning: return Warning();
        case Icon::Coin: return Coin();
        case Icon::Hand: return Hand(0);
        case Icon::HandPressed: return PressedHand();
    }
    // Reached by a value outside the enumeration, since all its members return above.
    throw std::invalid_argument("No such pictogram");
}

}  // namespace content
