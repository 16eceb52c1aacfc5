/*
 * Builds the buildings and street furniture of a town from boxes, lathes and panels. What shines
 * goes into a separate shape that becomes the model's `glow`; a builder that gives only one shape
 * leaves that null. Fronts face +z, so a facade stands at half of `kDepth`. `TownModels` runs
 * `MakeTown` when the set is first needed and shares the result while levels ask for it.
 */
#include "content/models/modelling.h"
#include "content/models/scenery_models.h"
#include "engine/core/random.h"

namespace content {
namespace {

using namespace modelling;

constexpr float kStorey = 3.0f;
constexpr float kBay = 3.0f;  ///< The width of wall that has one window.
// Three bays, which is why `glaze` gets 3 columns for each end, whatever the width of the front.
constexpr float kDepth = 3 * kBay;
constexpr Color kDarkWindow = Color::Hex(0x2B3160);
constexpr Color kLitWindow = Color::Hex(0xFFD873);

/// Walls that reach below the ground, under a flat roof with a cornice.
Shape Shell(float width, float height, Color wall) {
    // The walls run from -1 to `height`: for 4.6 the box is 5.6 tall and centred at 1.8.
    const Shape walls =
        Box({width, height + 1, kDepth}, wall).At(0, (height - 1) * 0.5f, 0).Graded(0.7f, 1.1f);
    const Shape cornice =
        Box({width + 0.7f, 0.6f, kDepth + 0.7f}, engine::Lerp(wall, kCream, 0.55f)).At(0, height + 0.2f, 0);
    // The cornice ends at `height + 0.5`, so the roof tile lies 0.05 above it; at the same height
    // the two would flicker.
    return walls.Bottomless() + cornice + Tile(width - 0.3f, kDepth - 0.3f, kMetal).At(0, height + 0.55f, 0);
}

/// Windows go on the front and both ends; nobody sees the back.
SceneryModel Flats(int bays, int storeys, Color wall, int seed) {
    const float width = kBay * float(bays);
    const float height = kStorey * float(storeys) + 0.5f;
    Shape building = Shell(width, height, wall);
    building += Box({3, 1.8f, 3}, wall).Bottomless().At(-width * 0.2f, height + 1.4f, -1);
    building += Lathe({{1.1f, 0.5f}, {1.1f, 2.6f, kDarkMetal}, {0, 3.4f}}, kDarkWood, 6)
                    .At(width * 0.25f, height, 1.5f);
    building +=
        Box({width + 0.3f, 0.3f, kDepth + 0.3f}, engine::Lerp(wall, kCream, 0.55f)).At(0, kStorey + 0.1f, 0);
    building += Box({3, 0.25f, 1.4f}, kDanger).At(0, 2.5f, kDepth * 0.5f + 0.7f);
    Shape lights = FrontPanel(2, 2.3f, kLamplight).At(0, 1.15f, kDepth * 0.5f + 0.06f);

    // Seeded, so a building gets the same windows each time it is made.
    engine::RandomSource source{std::uint64_t(seed)};
    const auto glaze = [&](int columns, float distance, float yaw) {
        // Starts at 1, as the ground floor has the door and no windows: 5 storeys get 4 rows.
        for (int storey = 1; storey < storeys; ++storey) {
            for (int column = 0; column < columns; ++column) {
                // A lit window draws a second number for its shade, so a change to one window, or
                // to the order of the `glaze` calls, can alter all that come after it.
                const bool lit = source.Value() < 0.55f;
                const Color color = lit ? engine::Lerp(kLitWindow, kLamplight, source.Value()) : kDarkWindow;
                // Centres the row: 3 columns stand at -2.76, 0 and 2.76.
                const float across = kBay * 0.92f * (float(column) - 0.5f * float(columns - 1));
                (lit ? lights : building) += FrontPanel(1.5f, 1.7f, color)
                                                 .At(across, kStorey * float(storey) + 1.7f, distance + 0.06f)
                                                 .Turned(0, yaw, 0);
            }
        }
    };
    glaze(bays, kDepth * 0.5f, 0);
    // Windows are placed as if on the front and then swung round, so the distance to an end wall
    // is half the width.
    glaze(3, width * 0.5f, 90);
    glaze(3, width * 0.5f, -90);
    return {building, lights};
}

SceneryModel Shop(Color wall, Color awning, Color neon) {
    const float front = kDepth * 0.5f;
    Shape shop = Shell(9, 4.6f, wall) + Box({5.4f, 1.9f, 0.3f}, kNavy).At(0, 6.1f, front - 0.3f);
    shop += Wedge({8.4f, 0.9f, 1.6f}, awning)
                .Striped(kRight, 1.2f, kCream)
                .Turned(0, 180, 0)
                .At(0, 3.4f, front + 0.8f);
    Shape lights = FrontPanel(2.4f, 1.9f, kLitWindow).At(2.6f, 1.7f, 0).MirroredX() +
                   FrontPanel(1.4f, 2.6f, kLamplight).At(0, 1.3f, 0);
    // The board's face is 0.15 behind the front, and the shift in the return adds 0.06, so the
    // sign shines from 0.06 ahead of the board.
    lights += (Extrude(StarOutline(5, 0.7f, 0.32f), 0.05f, kLamplight).At(-1.7f, 0, 0) +
               FrontPanel(3, 0.36f, neon).At(0.8f, 0, 0).Repeated(2, {0, 0.7f, 0}))
                  .At(0, 6.1f, -0.15f);
    // The turn by 90 degrees makes z the way out of the side wall, so 4.56 is half the shop's
    // width of 9 plus 0.06.
    return {shop, lights.At(0, 0, front + 0.06f) + FrontPanel(1.9f, 1.7f, kLitWindow)
                                                       .At(0, 2, 4.56f)
                                                       .Repeated(3, {2.5f, 0, 0})
                                                       .Turned(0, 90, 0)
                                                       .MirroredX()};
}

SceneryModel StreetLamp() {
    Shape lamp = Lathe({{0.28f, -0.3f}, {0.22f, 0.9f}}, kNavy, 5) +
                 Pipe({{0, 0, 0}, {0, 5.7f, 0}, {0, 6.4f, 0.7f}, {0, 6.4f, 1.5f}}, 0.13f, kSteel, 4);
    lamp += Box({0.7f, 0.24f, 1.2f}, kSteel).Tapered(0.6f, 0.8f).At(0, 6.42f, 1.8f);
    // Upside down, so that its wide face meets the underside of the housing at 6.3.
    return {lamp,
            Box({0.6f, 0.3f, 1.05f}, kLamplight).Tapered(0.6f, 0.7f).Turned(180, 0, 0).At(0, 6.15f, 1.8f)};
}

SceneryModel ConcreteBarrier() {
    // Starts 0.2 below the ground, and is 3.85 long, so pieces set `kFenceLength` apart leave a
    // gap of 0.15.
    return Profile({{-0.45f, -0.2f},
                    {0.45f, -0.2f},
                    {0.45f, 0.25f},
                    {0.18f, 0.55f},
                    {0.15f, 1.15f},
                    {-0.15f, 1.15f},
                    {-0.18f, 0.55f},
                    {-0.45f, 0.25f}},
                   kFenceLength - 0.15f, kConcrete)
        .Bottomless()
        .Banded(kRight, -0.7f, 0.7f, kDenim);
}

SceneryModel Trestle() {
    const Shape board =
        Box({kFenceLength - 0.4f, 0.45f, 0.1f}, kCream).Striped({1, 1, 0}, 0.4f, kFlame).At(0, 1.05f, 0.1f);
    const Shape leg = Box({0.16f, 1.5f, 0.7f}, kSteel).Tapered(1, 0.2f).Bottomless().At(1.4f, 0.65f, 0);
    return {board + leg.MirroredX(),
            Cylinder(0.17f, 0.14f, kTrim, 6).AlongZ().At(1.4f, 1.55f, 0).MirroredX()};
}

Shape PottedTree(Color leaves, int seed) {
    // The box is centred on the ground, so only its upper 0.45 shows.
    return LeafyTree(leaves, seed).Scaled(0.8f) +
           Box({1.6f, 0.9f, 1.6f}, kConcrete).Painted(kDarkWood, Facing(kUp)).Bottomless();
}

Shape Skip() {
    return Box({2.2f, 1.3f, 1.2f}, kTeal).Tapered(1.12f, 1.15f).Standing().Bottomless() +
           Box({2.55f, 0.12f, 1.45f}, kDarkMetal).Turned(-12, 0, 0).At(0, 1.48f, 0) +
           Lump(0.5f, kDarkMetal, 1, 5).At(1.7f, 0.35f, 0.3f);
}

Shape Hydrant() {
    return Lathe({{0.28f, -0.1f}, {0.22f, 0.8f}, {0.32f, 0.85f}, {0, 1.2f}}, kDanger, 6) +
           Cylinder(0.12f, 0.75f, kChrome, 5).AlongX().At(0, 0.58f, 0);
}

TownScenery MakeTown() {
    // Designated initialisers must keep the order in which `TownScenery` declares its members.
    return {
        .flats = {Flats(3, 5, Color::Hex(0xC9705C), 1), Flats(4, 4, Color::Hex(0x7D86C9), 2),
                  Flats(3, 7, Color::Hex(0x5FA3AD), 3), Flats(4, 6, Color::Hex(0xD9A877), 4),
                  Flats(3, 3, Color::Hex(0xB57BA6), 5)},
        .shops = {Shop(Color::Hex(0xE0B98A), kDanger, Color::Hex(0xFF6FB5)),
                  Shop(Color::Hex(0x8F7BC4), kTeal, kBoost)},
        .lamps = {StreetLamp()},
        .barriers = {ConcreteBarrier(), Trestle()},
        .trees = {PottedTree(Color::Hex(0x3F9E6B), 1), PottedTree(Color::Hex(0xE08A3C), 4)},
        .clutter = {Skip(), Hydrant(), PlainCar(kTrim, kDarkWindow), PlainCar(kDenim, kDarkWindow)},
    };
}

}  // namespace

std::shared_ptr<const TownScenery> TownModels() {
    return ForLevels<MakeTown>();
}

}  // namespace content
