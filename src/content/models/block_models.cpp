/*
 * Models the blocks of a vehicle by joining simple shapes, and hands them out by name. A block
 * fills unit cells: the first is centred on the origin and a longer one goes on backwards, along
 * -z. The builders place their parts in those coordinates and return through Finish, which adds
 * the bounds, the weapon slot and the exhaust. MakeBlocks gathers the results in the table that
 * BlockModel searches.
 */
#include "content/models/modelling.h"
#include "content/models/part_models.h"

namespace content {
namespace {

using namespace modelling;

// The bounds come from the length and not from the shape. A length of 2 gives z from -1.5 to 0.5,
// whatever sticks out beyond that.
BodyModel Finish(const Shape& shape, int length, float slotHeight, glm::vec3 exhaust = {0, 0.5f, 0}) {
    return {
        shape.ToMesh(), {{-0.5f, -0.5f, 0.5f - float(length)}, glm::vec3(0.5f)}, {0, slotHeight, 0}, exhaust};
}

/// The ring that a weapon is bolted to.
Shape Mount(float height) {
    // The rim starts 0.08 under the given height, so that the ring is sunk into the block. The
    // builders put the weapon slot 0.01 below that height, and the two have to move together.
    return Lathe({{0.3f, -0.08f}, {0.27f, 0}, {0.19f, 0, kMetal}, {0, 0}}, kSteel, 8).At(0, height, 0);
}

BodyModel Armour() {
    Shape plate = Box({0.74f, 0.14f, 0.68f}, kSteel)
                      .Tapered(0.84f, 0.84f)
                      .Bottomless()
                      .Banded(kForward, -0.09f, 0.09f, kBody);
    plate += Rivet(0.05f).At(0.23f, 0.07f, 0.2f).MirroredX().MirroredZ();
    // The plate is made lying flat, then stood up, pushed out to the side and copied round the
    // vertical axis. The top stays free for the mount.
    Shape block = Box({0.92f, 0.94f, 0.92f}, kMetal, 0.12f) + plate.AlongZ().At(0, 0, 0.46f).Around(4);
    block +=
        Box({0.26f, 0.26f, 0.26f}, kTrim).Tapered(0.7f, 0.7f).Bottomless().At(0.36f, 0.39f, 0.36f).Around(4);
    return Finish(block + Mount(0.53f), 1, 0.52f);
}

BodyModel Booster() {
    // The outline starts deep in the nozzle, goes out round its rim, up the outside and in again
    // at the intake. AlongZ later lays the engine down with the nozzle to the rear, which is why
    // the exhaust is at z -0.9.
    Shape engine = Lathe({{0, -0.62f},
                          {0.24f, -0.66f, kTyre},
                          {0.36f, -0.92f, kChrome},
                          {0.41f, -0.9f, kMetal},
                          {0.34f, -0.64f},
                          {0.25f, -0.48f, kChrome},
                          {0.44f, -0.4f, kBoost},
                          {0.46f, -0.22f, kCream},
                          {0.46f, 0.1f, kBody},
                          {0.44f, 0.32f, kChrome},
                          {0.37f, 0.5f},
                          {0.31f, 0.48f, kTyre},
                          {0.14f, 0.36f, kChrome},
                          {0, 0.52f}},
                         kBoost, 12)
                       .Smooth();
    // The turn by 45 puts the fins on the diagonals, clear of the mount above and the base below.
    engine += Extrude({{0.42f, 0.1f}, {0.68f, -0.3f}, {0.68f, -0.56f}, {0.4f, -0.38f}}, 0.06f, kBody)
                  .Turned(0, 45, 0)
                  .Around(4);
    Shape block = engine.AlongZ() + Mount(0.52f);
    block += Box({0.98f, 0.26f, 0.6f}, kMetal, 0.05f).At(0, -0.37f, 0.08f);
    return Finish(block, 1, 0.51f, {0, 0, -0.9f});
}

BodyModel LongChassis() {
    // Copies are spread evenly about the place given, so the two rails lie at heights -0.4 and
    // 0.32.
    Shape side = Box({0.16f, 0.2f, 1.98f}, kBody, 0.04f).At(0.41f, -0.04f, -0.5f).Repeated(2, {0, 0.72f, 0});
    for (const float z : {0.0f, -1.0f}) {
        // Mirrored before it is moved, so that each cell gets its own pair of struts leaning
        // together.
        side += Beam({0, -0.36f, 0.42f}, {0, 0.28f, 0.02f}, 0.1f, kTrim).MirroredZ().At(0.41f, 0, z);
    }
    Shape block = side.MirroredX();
    block += Box({0.7f, 0.14f, 0.14f}, kBody)
                 .At(0, -0.04f, -0.5f)
                 .Repeated(2, {0, 0.72f, 0})
                 .Repeated(2, {0, 0, 1.8f});
    block += Cylinder(0.29f, 1.7f, kSteel, 10, 0.1f).Smooth().AlongZ().At(0, -0.08f, -0.5f);
    block += Box({0.7f, 0.08f, 0.8f}, kMetal).At(0, 0.37f, -0.02f) + Mount(0.47f);
    block += Box({0.7f, 0.06f, 0.12f}, kChrome).At(0, 0.36f, -0.87f).Repeated(3, {0, 0, 0.26f});
    return Finish(block, 2, 0.46f);
}

/// An aerofoil's section at `x`, its leading edge at `lead`.
std::vector<glm::vec3> Rib(float x, float height, float lead, float chord) {
    // Ribs list their points in the same order, because the loft joins them one to one. A chord of
    // 0.9 gives a top 0.09 above the leading edge and 0.225 behind it.
    return {{x, height, lead},
            {x, height + chord * 0.1f, lead - chord * 0.25f},
            {x, height, lead - chord},
            {x, height - chord * 0.04f, lead - chord * 0.25f}};
}

BodyModel Glider() {
    Shape block = Profile({{0.48f, -0.3f},
                           {0.3f, -0.48f},
                           {-1.1f, -0.48f},
                           {-1.48f, 0.0f},
                           {-1.48f, 0.3f},
                           {-0.6f, 0.46f},
                           {0.26f, 0.46f},
                           {0.48f, 0.2f}},
                          0.94f, kCream.Shaded(0.92f), 0.13f)
                      .Banded(kUp, -1, -0.1f, kTeal)
                      .Banded(kUp, -0.02f, 0.08f, kBody);
    // The root rib is at x 0, inside the hull, so no gap shows where the wing comes out. The strut
    // is added before the mirroring and so serves both wings.
    Shape wing =
        Loft({Rib(0, 0.56f, -0.36f, 0.9f), Rib(1.3f, 0.7f, -0.62f, 0.62f), Rib(1.56f, 0.88f, -0.92f, 0.36f)},
             kTrim)
            .Banded(kRight, 0.84f, 1.02f, kCream)
            .Banded(kRight, 1.02f, 2, kBody);
    wing += Beam({0.42f, 0.3f, -0.8f}, {0.9f, 0.64f, -0.8f}, 0.05f, kMetal);
    block += wing.MirroredX() + Box({0.3f, 0.2f, 0.6f}, kMetal).At(0, 0.46f, -0.8f) + Mount(0.52f);
    block +=
        Profile({{-0.95f, 0.3f}, {-1.32f, 1.12f}, {-1.56f, 1.12f}, {-1.46f, 0.28f}}, 0.08f, kBody, 0.025f)
            .Banded(kUp, 0.82f, 0.96f, kCream);
    return Finish(block, 2, 0.51f);
}

ByName<BodyModel> MakeBlocks() {
    return {{"Crate", Finish(Crate(0.99f), 1, 0.47f)},
            {"Armour", Armour()},
            {"Booster", Booster()},
            {"LongChassis", LongChassis()},
            {"Glider", Glider()}};
}

}  // namespace

const BodyModel& BlockModel(std::string_view name) {
    return Named(Cached<MakeBlocks>(), name);
}

}  // namespace content
