/*
 * Builds the meadow's trees, plants, fences, hay, buildings, hills and clouds, and gathers them in
 * one MeadowScenery that ForLevels provides. Trunks, posts, walls and hills start below y = 0, so
 * that no gap opens where the ground is uneven. Variety comes from fixed seeds, colours and
 * scales, so a rebuilt meadow looks the same. Buildings share RoofOver and Casement, and have
 * their fronts toward +z.
 */
#include "content/models/modelling.h"
#include "content/models/scenery_models.h"
#include "engine/core/random.h"

namespace content {
namespace {

using namespace modelling;

constexpr Color kLeaves = Color::Hex(0x4CAF3F);
constexpr Color kYoungLeaves = Color::Hex(0x93CE3B);
constexpr Color kNeedles = Color::Hex(0x2E9160);
constexpr Color kBlossom = Color::Hex(0xFFA8C5);
constexpr Color kStraw = Color::Hex(0xF4CB5B);
constexpr Color kBarnRed = Color::Hex(0xD1433A);

Shape Pine(int tiers) {
    Shape pine = Lathe({{0.34f, -0.4f}, {0.26f, 1.6f}}, kDarkWood, 5);
    for (int i = 0; i < tiers; ++i) {
        const float tier = float(i);
        // The radius shrinks by 0.42 a tier, so a pine can have five tiers at most. The tiers rise
        // by 1.4 but are over 2 tall at the sizes used, so they overlap. Each is turned by half of
        // a six-sided cone's 60 degrees, which sets its corners over the sides below.
        pine += Cone(2.1f - 0.42f * tier, 2.7f - 0.2f * tier, kNeedles, 6)
                    .Graded(0.75f, 1.25f)
                    .Turned(0, 30 * tier, 0)
                    .At(0, 2.6f + 1.4f * tier, 0);
    }
    return pine;
}

Shape Poplar() {
    return Lathe({{0.3f, -0.4f}, {0.2f, 2}}, kDarkWood, 5) +
           Lump(1.3f, kYoungLeaves, 9).Scaled(1, 2.6f, 1).Graded(0.65f, 1.05f).At(0, 4.3f, 0);
}

Shape Bush(Color color, int seed) {
    // Uses `seed` and the one after it, so callers step by two to keep their lumps different.
    return (Lump(1.0f, color, seed, 5).At(0, 0.5f, 0) + Lump(0.7f, color, seed + 1, 5).At(0.95f, 0.3f, 0.2f))
        .Graded(0.65f, 1.15f);
}

Shape Flowers(Color petals, int seed) {
    const Shape flower = Spike(0.13f, 0.6f, kLeaves, 3) +
                         (Disc(0.24f, petals, 5) + Disc(0.09f, kFlame, 4).At(0, 0.02f, 0)).At(0, 0.55f, 0);
    engine::RandomSource source{std::uint64_t(seed)};
    Shape clump;
    for (int i = 0; i < 4; ++i) {
        // The flower leans toward +z and is moved the same way, so after the last turn it leans
        // out from the middle of the clump. Steps of 95 degrees keep the four from forming an
        // exact square.
        clump += flower.Turned(18, 0, 0)
                     .Scaled(source.Range(0.8f, 1.3f))
                     .At(0, 0, source.Range(0.3f, 0.9f))
                     .Turned(0, 95 * float(i), 0);
    }
    return clump;
}

Shape Fence(Color color) {
    // The posts stand a quarter of the length either side of the middle, while the rails run the
    // full length. Sections set end to end thus keep even gaps between posts across the joint.
    const Shape post = Lathe({{0.17f, -0.3f}, {0.17f, 1.25f}, {0, 1.45f}}, color, 4)
                           .Repeated(2, {kFenceLength * 0.5f, 0, 0});
    return post + Box({kFenceLength, 0.2f, 0.08f}, color.Shaded(0.92f))
                      .Bottomless()
                      .At(0, 0.75f, 0.12f)
                      .Repeated(2, {0, 0.5f, 0});
}

Shape RoundBale() {
    // The rings on the ends lie at 0.72, just beyond the bale's own 0.7.
    return Cylinder(0.9f, 1.4f, kStraw, 8).AlongZ().At(0, 0.8f, 0) +
           Lathe({{0.6f, 0}, {0.42f, 0}}, kStraw.Shaded(0.8f), 8).AlongZ().At(0, 0.8f, 0.72f).MirroredZ();
}

Shape BaleStack() {
    const Shape bale =
        Box({1.6f, 0.8f, 1}, kStraw).Bottomless().Graded(0.8f).Banded(kRight, -0.06f, 0.06f, kDarkWood);
    // The lower bales reach from -0.02 to 0.78, and the upper one, centred at 1.18, rests exactly
    // on them.
    return bale.At(0, 0.38f, 0).Repeated(2, {1.7f, 0, 0}) + bale.Turned(0, 14, 0).At(0, 1.18f, 0);
}

/// A roof over the right half of a gable's outline, and its reflection.
Shape RoofOver(const std::vector<glm::vec2>& slope, float depth, Color color) {
    std::vector<glm::vec2> outline = slope;
    // Goes back along the slope, a little wider and 0.35 higher, to close the outline: {4.25, 3.5}
    // returns as {4.505, 3.85}. The slope has to end at x = 0, which the widening leaves in place,
    // so that the two halves meet at the ridge.
    for (auto point = slope.rbegin(); point != slope.rend(); ++point)
        outline.push_back(*point * glm::vec2(1.06f, 1) + glm::vec2(0, 0.35f));
    return Extrude(outline, depth, color).MirroredX();
}

Shape Casement(float size) {
    return FrontPanel(size, size, kCream) + FrontPanel(size * 0.72f, size * 0.72f, kDenim).At(0, 0, 0.04f);
}

Shape Barn() {
    Shape barn =
        Extrude({{-4, -1}, {4, -1}, {4, 4}, {2.7f, 6.4f}, {0, 7.7f}, {-2.7f, 6.4f}, {-4, 4}}, 9, kBarnRed)
            .Graded(0.8f, 1.1f);
    barn +=
        RoofOver({{4.25f, 3.5f}, {2.7f, 6.4f}, {0, 7.7f}}, 9.8f, kMetal).Painted(kCream, Facing(kForward));
    Shape front = FrontPanel(4.0f, 3.8f, kCream).At(0, 1.7f, 0) +
                  FrontPanel(3.4f, 3.4f, kBarnRed.Shaded(0.75f)).At(0, 1.6f, 0.04f);
    // One plank from corner to corner of the door; its reflection completes the cross. The layers
    // of the front are 0.04 apart.
    front += FrontPanel(4.6f, 0.28f, kCream).Turned(0, 0, 45).At(0, 1.6f, 0.08f).MirroredX() +
             Casement(1.4f).At(0, 5.3f, 0);
    // The walls end at z = 4.5 and x = 4, so the panels stand 0.04 proud of them. The quarter turn
    // makes a window face +x.
    barn += front.At(0, 0, 4.54f) +
            Casement(1.2f).Turned(0, 90, 0).At(4.04f, 2.2f, 0).Repeated(3, {0, 0, 2.7f}).MirroredX();
    return barn + Lathe({{1.7f, -1},
                         {1.7f, 5.5f, kBarnRed},
                         {1.7f, 6.3f, kChrome},
                         {1.7f, 8, kSteel},
                         {1.2f, 9.2f},
                         {0, 9.7f}},
                        kChrome, 8)
                      .At(-6.1f, 0, -1);
}

Shape Cottage() {
    Shape house =
        Extrude({{-3, -1}, {3, -1}, {3, 3.2f}, {0, 5.6f}, {-3, 3.2f}}, 7, kCream).Graded(0.85f, 1.05f);
    // The roof's underside drops 0.8 for each unit outward, so at x = 3 it is at 3.2 and rests on
    // the wall's top corner.
    house += RoofOver({{3.5f, 2.8f}, {0, 5.6f}}, 7.8f, kBody) +
             Box({0.9f, 2.2f, 0.9f}, kRust).At(1.4f, 5.4f, -1.5f);
    house += (FrontPanel(1.2f, 2.4f, kTeal).At(-1.2f, 1, 0) + Casement(1.5f).At(1.2f, 1.7f, 0) +
              Casement(1.1f).At(0, 3.8f, 0))
                 .At(0, 0, 3.54f);
    return house + Casement(1.5f).Turned(0, 90, 0).At(3.04f, 1.6f, 0).Repeated(2, {0, 0, 3}).MirroredX();
}

Shape Windmill() {
    Shape mill =
        Lathe({{3, -1}, {2.7f, 1.6f, kCream}, {1.8f, 9, kBarnRed}, {2.3f, 9}, {1.6f, 10.8f}, {0, 12}},
              kConcrete, 6);
    mill += Box({1.3f, 2.6f, 0.6f}, kDarkWood).At(0, 1, 2.4f) + Box({0.8f, 1, 0.5f}, kDenim).At(0, 5, 1.85f);
    const Shape sail =
        Box({0.24f, 0.24f, 6.4f}, kDarkWood).At(0, 0, 3.2f) +
        Box({1.5f, 0.08f, 4.8f}, kCream).Banded(kForward, 1.4f, 3, kBarnRed).At(0.85f, 0, 3.9f);
    // The sails are spread round y while lying flat, and AlongZ then stands the wheel up to face
    // forward. Their beams reach 6.4 from a hub at 9.4, which leaves 3 above the ground.
    return mill + (sail.Around(4).Turned(0, 25, 0) + Cone(0.55f, 1.6f, kDarkWood, 6, 0.4f).At(0, -0.4f, 0))
                      .AlongZ()
                      .At(0, 9.4f, 2.9f);
}

Shape Hill(glm::vec3 size, int seed) {
    // A hill of unit radius and height, roughened before it is scaled so that the bumps grow with
    // it. The x and z of `size` are therefore about half the width: 30 reaches 31.5 from the
    // centre at the foot.
    return Lathe({{1.05f, -0.2f}, {0.8f, 0.4f}, {0.55f, 0.76f}, {0.27f, 0.96f}, {0, 1}}, kMeadow.ground, 10)
        .Roughened(0.05f, seed)
        .Scaled(size.x, size.y, size.z)
        .Graded(0.85f, 1.1f);
}

/// Puffs on a flat base, spread both ways so that the cloud is wide from every side.
Shape Cloud(int seed) {
    const Shape puff = Dome(1, engine::colors::kWhite, 10) +
                       Lathe({{0, -0.3f}, {0.75f, -0.25f}, {1, 0}}, Color::Hex(0xE6F3FF), 10);
    engine::RandomSource source{std::uint64_t(seed)};
    Shape cloud = puff.Scaled(5, 5.4f, 5);
    for (int i = 0; i < 4; ++i) {
        const float radius = source.Range(2.4f, 3.9f);
        // A puff's inner edge is 3 or 1.6 from the centre whatever its radius, well within the
        // middle puff's 5, so the cloud never falls apart.
        cloud +=
            puff.Scaled(radius).At(radius + (i % 2 == 0 ? 3.0f : 1.6f), 0, 0).Turned(0, 90 * float(i), 0);
    }
    return cloud.Smooth();
}

MeadowScenery MakeMeadow() {
    // The seeds of the bushes go up by two because each bush uses two of them.
    return {
        .trees = {LeafyTree(kLeaves, 1), LeafyTree(kYoungLeaves, 3), Pine(3),
                  LeafyTree(kLeaves, 5).Scaled(1.25f), Pine(4), Poplar(),
                  LeafyTree(kBlossom, 7).Scaled(0.85f)},
        .bushes = {Bush(kLeaves, 1), Bush(kYoungLeaves, 3), Bush(kNeedles, 5)},
        .flowers = {Flowers(kCream, 1), Flowers(kDangerStripe, 2), Flowers(kBlossom, 3)},
        .fences = {Fence(kCream), Fence(kWood)},
        .hay = {RoundBale(), BaleStack()},
        .barns = {Barn(), Cottage()},
        .windmills = {Windmill()},
        .hills = {Hill({30, 13, 28}, 1), Hill({44, 18, 32}, 2), Hill({34, 24, 34}, 3)},
        .clouds = {Cloud(1), Cloud(6), Cloud(11).Scaled(1.3f, 0.8f, 1)},
    };
}

}  // namespace

std::shared_ptr<const MeadowScenery> MeadowModels() {
    return ForLevels<MakeMeadow>();
}

}  // namespace content
