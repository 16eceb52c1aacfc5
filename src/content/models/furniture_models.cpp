/*
 * Builds the finish arch, pads, ramps, bumps, dominoes, crate and signs by adding coloured
 * primitives into a Shape and turning the sum into one mesh with ToMesh. Parts are shaped about
 * the origin and then placed, so the order of turning, moving and mirroring in a chain decides
 * where they end up. Makers without parameters go to ForLevels or MeshForLevels as template
 * arguments, while functions that take a size build from it directly. Flat details sit a little in
 * front of the surface beneath, as faces in one plane would flicker.
 */
#include "content/models/furniture_models.h"

#include <array>

#include "content/models/modelling.h"

namespace content {
namespace {

using namespace modelling;

// Holds while Jump stays the last sign: its value 5 gives 6, the length of the array that
// MakeSigns fills.
constexpr int kRoadSignCount = int(RoadSign::Jump) + 1;

Shape Balloons() {
    Shape bunch;
    const std::pair<glm::vec3, Color> balloons[] = {
        {{0.9f, 2.6f, -0.3f}, kDanger}, {{1.6f, 1.8f, -0.5f}, kBoost}, {{0.7f, 1.4f, -1.0f}, kCoin}};
    for (const auto& [place, color] : balloons) {
        // Scaling comes before At, so it stretches the balloon and not its distance from the knot.
        // Each string starts at the origin, which is the point that the caller ties to the pillar.
        bunch +=
            Sphere(0.5f, color, 8).Smooth().Scaled(1, 1.2f, 1).At(place) + Rod({}, place, 0.02f, kCream, 3);
    }
    return bunch;
}

/// The right-hand pillar of the finish, with its flag.
Shape FinishPillar(float height) {
    Shape pillar = Box({1.1f, height, 1.1f}, kBody, 0.15f).Standing().Striped(kUp, 1.0f, kCream);
    pillar += Box({1.6f, 0.9f, 1.6f}, kNavy, 0.15f).Standing() +
              Box({1.5f, 0.4f, 1.5f}, kTrim, 0.12f).At(0, height, 0);
    pillar += Rod({0, height, 0}, {0, height + 2.6f, 0}, 0.07f, kChrome) +
              Sphere(0.18f, kCoin, 6).At(0, height + 2.7f, 0);
    // The sway grows from x = 0, the line of the pole, so the flag has to be moved out before it
    // is warped. It is 4 * 0.42 = 1.68 wide and starts at 0.88 - 0.84 = 0.04, where it hardly
    // sways and its edge is hidden in the pole.
    const auto flutter = [](glm::vec3 p) { return p + glm::vec3(0, 0.1f, 0.2f) * std::sin(p.x * 3.5f); };
    pillar += Chequers(4, 3, 0.42f)
                  .Turned(-90, 0, 0)
                  .MirroredZ()
                  .At(0.88f, 0, 0)
                  .Warped(flutter)
                  .At(0, height + 1.85f, 0);
    return pillar + Balloons().At(0.4f, 3.0f, -0.5f);
}

/// The spots of one half of a domino, from 1 to 6, looking toward -z.
Shape Pips(int count, Color color) {
    const Shape pip = Disc(0.12f, color, 8).Turned(-90, 0, 0);
    // Steps between the two dots of a pair, which lie half a step either side of the centre: two
    // diagonals, then the middles of the sides. A count of 5 takes the centre dot and both
    // diagonals; 6 takes the three pairs.
    const glm::vec3 pairs[] = {{0.6f, 0.6f, 0}, {0.6f, -0.6f, 0}, {0.6f, 0, 0}};
    Shape pips = count % 2 == 1 ? pip : Shape();
    for (int i = 0; i < count / 2; ++i) pips += pip.Repeated(2, pairs[i]);
    return pips;
}

std::array<std::shared_ptr<engine::Mesh>, 6> MakeDominoes() {
    const Color colors[] = {kDanger, kDenim, kPurple};
    std::array<std::shared_ptr<engine::Mesh>, 6> dominoes;
    for (int i = 0; i < 6; ++i) {
        // The lower number is two ahead and wraps round, so the tiles read 1-3, 2-4, 3-5, 4-6, 5-1
        // and 6-2. Its colour is one step ahead, so the two halves always differ.
        const Shape face = Pips(i + 1, colors[i % 3]).At(0, 0.58f, 0) + Panel(0.9f, 0.06f, kNavy) +
                           Pips((i + 2) % 6 + 1, colors[(i + 1) % 3]).At(0, -0.58f, 0);
        // The box ends 0.18 from its centre, so the face at -0.19 lies just in front of it and the
        // mirrored one just behind. Standing comes last because the halves are placed about the
        // centre.
        dominoes[std::size_t(i)] =
            (Box({1.2f, 2.4f, 0.36f}, kCream, 0.07f) + face.At(0, 0, -0.19f).MirroredZ())
                .Standing()
                .ToMesh(MeshUvs::None);
    }
    return dominoes;
}

// Fixes the size, as a maker that is passed as a template argument gets no parameters.
Shape LooseCrate() {
    return Crate(1.2f).Standing();
}

Shape Glyph(std::vector<glm::vec2> outline, Color color) {
    return Extrude(std::move(outline), 0.06f, color);
}

Shape Signboard(Color border, Color ground, const Shape& picture) {
    // The board's front is at -0.1, with the ground and then the picture 0.01 further out each.
    // Once moved, its lower edge is at 3.05 - 0.95 = 2.1 and its back at -0.05, sunk into the post
    // of radius 0.11.
    const Shape board = Box({2.2f, 1.9f, 0.2f}, border, 0.08f) + Panel(1.86f, 1.56f, ground).At(0, 0, -0.11f);
    return (board + picture.At(0, 0, -0.12f)).At(0, 3.05f, -0.15f);
}

Shape SignPost() {
    return Cylinder(0.11f, 3.2f, kSteel, 6).Standing();
}

std::array<std::shared_ptr<engine::Mesh>, kRoadSignCount> MakeSigns() {
    // The chevron lies flat and points along +z. The first turn stands it up to face -z, the
    // second swings its point to +x; BendLeft uses the flipped copy.
    const Shape arrows = Chevron(1.2f, 0.75f, 0.36f, kCream)
                             .Turned(-90, 0, 0)
                             .Turned(0, 0, -90)
                             .At(0, 0, -0.02f)
                             .Repeated(2, {0.68f, 0, 0});
    const Shape shout = Glyph({{-0.1f, -0.18f}, {0.1f, -0.18f}, {0.19f, 0.62f}, {-0.19f, 0.62f}}, kNavy) +
                        Cylinder(0.15f, 0.06f, kNavy, 8).AlongZ().At(0, -0.46f, 0);
    // Drawn from the middle outward as one half; MirroredX adds the other where the sign is put
    // together. The wave below works the same way.
    const Shape hump = Glyph({{0, -0.4f},
                              {0.78f, -0.4f},
                              {0.78f, -0.2f},
                              {0.48f, -0.2f},
                              {0.36f, 0.14f},
                              {0.16f, 0.32f},
                              {0, 0.35f}},
                             kNavy);
    const Shape wave = Glyph({{0, -0.14f},
                              {0.25f, 0.02f},
                              {0.5f, -0.14f},
                              {0.75f, 0.02f},
                              {0.75f, 0.2f},
                              {0.5f, 0.04f},
                              {0.25f, 0.2f},
                              {0, 0.04f}},
                             kCream);
    // The ramp climbs 0.48 over 1.05, which is about 25 degrees, and the arrow is tilted by that
    // angle to run along it.
    const Shape leap =
        Glyph({{-0.75f, -0.58f}, {0.3f, -0.58f}, {0.3f, -0.1f}}, kCream) + Glyph({{-0.5f, -0.09f},
                                                                                  {0.2f, -0.09f},
                                                                                  {0.2f, -0.26f},
                                                                                  {0.62f, 0},
                                                                                  {0.2f, 0.26f},
                                                                                  {0.2f, 0.09f},
                                                                                  {-0.5f, 0.09f}},
                                                                                 kCream)
                                                                               .Turned(0, 0, 25)
                                                                               .At(0.1f, 0.26f, 0);
    // The order must follow RoadSign, as SignMesh takes the sign's value as the index.
    return {Signboard(kCream, kDanger, arrows.Scaled(-1, 1, 1)).ToMesh(MeshUvs::None),
            Signboard(kCream, kDanger, arrows).ToMesh(MeshUvs::None),
            Signboard(kDanger, kDangerStripe, shout).ToMesh(MeshUvs::None),
            Signboard(kDanger, kDangerStripe, hump.MirroredX()).ToMesh(MeshUvs::None),
            Signboard(kCream, kDenim, wave.MirroredX().Repeated(3, {0, 0.42f, 0})).ToMesh(MeshUvs::None),
            Signboard(kCream, kTeal, leap).ToMesh(MeshUvs::None)};
}

/// Arrowheads that fill a flat rectangle and point along +z.
Shape Arrows(float width, float length, Color color) {
    // At least two arrows, whatever the length. A length of 9 gives 5 arrows 9 / 5.5 = 1.64 apart;
    // their centres span 6.55, and the rest is room for the first and last arrowhead.
    const int count = std::max(2, engine::RoundToInt(length / 1.8f));
    const float spacing = length / (float(count) + 0.5f);
    return Chevron(width, spacing * 1.1f, spacing * 0.55f, color).Repeated(count, {0, 0, spacing});
}

}  // namespace

std::shared_ptr<engine::Mesh> FinishArchMesh(float span) {
    constexpr float kClearance = 6.0f;
    // Rounds to whole squares and then fits their size to the span: 13 gives 16 columns of 0.8125.
    // The banner is three such squares high plus a margin of 0.25 above and below.
    const int columns = std::max(2, engine::RoundToInt(span / 0.8f));
    const float square = span / float(columns);
    const float height = 3 * square + 0.5f;

    Shape banner = Box({span + 0.4f, height, 0.5f}, kTrim, 0.1f);
    banner += Chequers(columns, 3, square).Turned(-90, 0, 0).At(0, 0, -0.28f).MirroredZ();
    banner += (Cylinder(1.5f, 0.8f, kBody, 16, 0.1f).AlongZ() +
               Extrude(StarOutline(5, 1.25f, 0.58f), 1.1f, kCoin, 0.1f))
                  .At(0, 0.7f, 0);
    // A pillar's shaft begins 0.15 outside the span, while the banner reaches 0.2 beyond it and so
    // joins the shaft without a gap. MirroredX applies to the pillar alone, and its flag and
    // balloons point outward on both sides.
    return (banner.At(0, kClearance + height * 0.5f, 0) + Chequers(columns, 3, square).At(0, 0.04f, 0) +
            FinishPillar(kClearance + height + 0.3f).At(span * 0.5f + 0.7f, 0, 0).MirroredX())
        .ToMesh(MeshUvs::None);
}

std::shared_ptr<engine::Mesh> BoostPadMesh(float width, float length) {
    // Three layers at 0.05, 0.065 and 0.08. Both sides must be longer than the 0.4 that the bed
    // leaves free.
    const Shape plate = Box({width, 0.05f, length}, kBoost).Bottomless().Standing();
    const Shape bed = Tile(width - 0.4f, length - 0.4f, Color::Hex(0x0B7FA8)).At(0, 0.065f, 0);
    return (plate + bed + Arrows(width * 0.72f, length - 0.5f, Color::Hex(0xDFFBFF)).At(0, 0.08f, 0))
        .ToMesh(MeshUvs::None);
}

std::shared_ptr<engine::Mesh> RampMesh(glm::vec3 size) {
    constexpr float kKerb = 0.35f;
    // Lifts a flat point by the ramp's height there: nothing at the low end, half of size.y in the
    // middle, all of it at the high end. The deck is built flat and warped once as a whole, so
    // arrows and kerbs follow the same slope.
    const auto ontoSlope = [&](glm::vec3 p) { return p + kUp * (size.y * (p.z / size.z + 0.5f)); };
    Shape deck = Arrows(std::min(size.x * 0.6f, 4.0f), size.z * 0.9f, kBody).At(0, 0.03f, 0);
    deck += Box({kKerb, 0.16f, size.z}, kBody)
                .Striped(kForward, 0.7f, kCream)
                .At((size.x - kKerb) * 0.5f + 0.02f, 0.02f, 0)
                .MirroredX();
    const Shape slope = Wedge(size, kWood)
                            .Striped(kForward, 0.6f, kWood.Shaded(0.88f))
                            .Graded(0.85f, 1.1f)
                            .Standing()
                            .Bottomless();
    return (slope + deck.Warped(ontoSlope)).ToMesh(MeshUvs::None);
}

std::shared_ptr<engine::Mesh> BumpMesh(BumpSize kind, glm::vec3 size) {
    constexpr int kFacets = 8;
    std::vector<glm::vec2> section;
    // Nine points bound eight facets. The angle runs from 0 to half a turn, so the section starts
    // and ends on the road and peaks at size.y when i is 4.
    for (int i = 0; i <= kFacets; ++i) {
        const float angle = engine::kPi * float(i) / kFacets;
        section.emplace_back(0.5f * size.z * std::cos(angle), size.y * std::sin(angle));
    }
    const bool large = kind == BumpSize::Large;
    return Profile(section, size.x, large ? kBody : kTrim)
        .Bottomless()
        .Striped(kRight, large ? 1.1f : 0.75f, large ? kCream : kDarkMetal)
        .Graded(0.75f)
        .Smooth()
        .ToMesh(MeshUvs::None);
}

std::shared_ptr<engine::Mesh> DominoMesh(int variant) {
    const auto& dominoes = *ForLevels<MakeDominoes>();
    // The cast makes a negative variant a huge unsigned number, so the remainder is still a valid
    // index: -1 gives 3, the tile 4-6.
    return dominoes[std::size_t(variant) % dominoes.size()];
}

std::shared_ptr<engine::Mesh> CrateMesh() {
    return MeshForLevels<LooseCrate>();
}

std::shared_ptr<engine::Mesh> TrafficConeMesh() {
    return MeshForLevels<TrafficCone>();
}

std::shared_ptr<engine::Mesh> SignMesh(RoadSign sign) {
    // A value outside the enum makes at() throw instead of reading past the array.
    return ForLevels<MakeSigns>()->at(std::size_t(sign));
}

std::shared_ptr<engine::Mesh> SignPostMesh() {
    return MeshForLevels<SignPost>();
}

}  // namespace content
