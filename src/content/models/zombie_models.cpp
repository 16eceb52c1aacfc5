/*
 * Builds the zombie variants from shared body parts and an outfit for each. An outfit function
 * chooses colours and models a print and a hat; Dress() joins these to the limbs and pairs every
 * mesh with its joint and collider. Joints are measured from the ground between the feet, while
 * meshes and colliders are measured from their joint, so a change to a joint moves everything on
 * it. MakeZombies() fixes the order of the variants, and ZombieModelOf() looks them up by index.
 */
#include "content/models/zombie_models.h"

#include <array>

#include "content/models/modelling.h"

// What is worn on a limb is modelled about that limb's joint.
namespace content {
namespace {

using namespace modelling;

constexpr glm::vec3 kHipJoint{0, 0.68f, 0};
constexpr glm::vec3 kWaist{0, 0.76f, 0};
// The head is 0.62 high and stands on this joint, which puts its top at 1.28 + 0.62 = 1.9.
constexpr glm::vec3 kNeck{0, 1.28f, 0.04f};
constexpr glm::vec3 kShoulder{0.39f, 1.18f, 0};
constexpr glm::vec3 kThigh{0.16f, 0.62f, 0};
// Multiplied into a joint, it flips x and leaves height and depth alone.
constexpr glm::vec3 kToLeft{-1, 1, 1};

constexpr glm::vec3 kHeadSize{0.66f, 0.62f, 0.58f};
// The shirt's front is at 0.19, half the torso's depth, so a print clears it by 0.005.
constexpr float kChest = 0.195f;  ///< How far forward a print on the shirt lies.

// The print is placed from the waist and the hat from the neck, because they become part of the
// torso's and the head's meshes.
struct Outfit {
    Color shirt;
    Color trousers;
    Color shoes;
    Shape print;
    Shape hat;
};

/// A flat mark on the front of something, from its outline in x and y, anticlockwise.
Shape Mark(const std::vector<glm::vec2>& outline, float z, Color color) {
    std::vector<glm::vec3> points;
    for (const glm::vec2& point : outline) points.emplace_back(point, z);
    return Polygon(points, color);
}

// Built looking up, then tipped to face +z. The white starts at -0.02, so its edge is sunk in the
// face, and the pupil lies 0.006 above the white.
Shape Eye(float radius) {
    return (Lathe({{radius, -0.02f}, {radius * 0.85f, 0.05f}, {0, 0.05f}}, kCream, 7) +
            Disc(radius * 0.38f, kNavy, 6).At(0, 0.056f, 0))
        .AlongZ();
}

Shape Head() {
    Shape face = Eye(0.135f).At(0.14f, 0.38f, 0) + Eye(0.095f).At(-0.15f, 0.35f, 0);
    Shape mouth = Mark({{-0.18f, 0.05f}, {-0.12f, -0.06f}, {0.12f, -0.06f}, {0.18f, 0.05f}}, 0.005f,
                       Color::Hex(0x3D2645));
    mouth += FrontPanel(0.07f, 0.06f, kCream).At(-0.07f, 0.02f, 0.012f) +
             FrontPanel(0.06f, 0.05f, kCream).At(0.06f, -0.035f, 0.012f);
    face += mouth.Turned(0, 0, -7).At(0, 0.155f, 0);
    // The face is modelled at z = 0 and moved to the front of the head. It is added after the
    // grading, which therefore leaves eyes and teeth alone.
    return Box(kHeadSize, kZombieSkin, 0.09f).Standing().Graded(0.88f, 1.06f) +
           face.At(0, 0, kHeadSize.z * 0.5f);
}

Shape Torso(const Outfit& outfit) {
    // At 0.185 the rags' upper parts are hidden just inside the shirt; the tips hang below its hem
    // at -0.02, in front of the narrower hips.
    const Shape rag =
        Mark({{-0.07f, 0.02f}, {0, -0.11f}, {0.07f, 0.02f}}, 0.185f, outfit.shirt.Shaded(0.85f));
    return Box({0.6f, 0.56f, 0.38f}, outfit.shirt, 0.06f).At(0, 0.26f, 0).Graded(0.85f, 1.1f) + outfit.print +
           rag.At(0, 0.02f, 0).Repeated(3, {0.17f, 0, 0}).MirroredZ();
}

Shape Arm(const Outfit& outfit) {
    return Box({0.22f, 0.32f, 0.24f}, outfit.shirt).Tapered(0.85f, 0.85f).At(0, -0.07f, 0) +
           Box({0.14f, 0.3f, 0.14f}, kZombieSkin).Bottomless().At(0, -0.37f, 0) +
           Box({0.22f, 0.22f, 0.14f}, kZombieSkin).Tapered(0.8f, 1.2f).Turned(22, 0, 0).At(0, -0.59f, -0.03f);
}

/// `hem` is how far down the trouser leg reaches.
Shape Leg(const Outfit& outfit, float hem) {
    // The shin starts at -0.21, so a hem under 0.24 would leave a gap above it. The shoe's sole is
    // at -kThigh.y, which is the ground when the leg hangs straight.
    return Box({0.24f, hem, 0.26f}, outfit.trousers).At(0, 0.03f - hem * 0.5f, 0) +
           Box({0.14f, 0.3f, 0.14f}, kZombieSkin).Bottomless().At(0, -0.36f, 0) +
           Box({0.25f, 0.15f, 0.4f}, outfit.shoes).Tapered(0.85f, 0.72f).At(0, 0.075f - kThigh.y, 0.06f);
}

ZombieModel Dress(const Outfit& outfit) {
    // The boxes are kept apart at rest: an arm's inner side is at 0.39 - 0.1 = 0.29, the torso's
    // at 0.28. A leg's top and the hips' bottom just meet, at 0.58. Outfits don't affect them, so
    // a hat adds nothing to the head's collider.
    const engine::Bounds arm{{-0.1f, -0.68f, -0.1f}, {0.1f, 0.06f, 0.1f}};
    const engine::Bounds leg{{-0.12f, -kThigh.y, -0.13f}, {0.12f, -0.04f, 0.13f}};
    const auto armMesh = Arm(outfit).ToMesh();
    return {
        .hips = {Box({0.54f, 0.22f, 0.32f}, outfit.trousers).ToMesh(),
                 kHipJoint,
                 {{-0.27f, -0.1f, -0.16f}, {0.27f, 0.1f, 0.16f}}},
        .torso = {Torso(outfit).ToMesh(), kWaist, {{-0.28f, 0.03f, -0.19f}, {0.28f, 0.5f, 0.19f}}},
        .head = {(Head() + outfit.hat).ToMesh(),
                 kNeck,
                 {{-0.31f, 0.02f, -0.28f}, {0.31f, kHeadSize.y, 0.28f}}},
        .leftArm = {armMesh, kShoulder * kToLeft, arm},
        .rightArm = {armMesh, kShoulder, arm},
        .leftLeg = {Leg(outfit, 0.3f).ToMesh(), kThigh * kToLeft, leg},
        .rightLeg = {Leg(outfit, 0.46f).ToMesh(), kThigh, leg},
    };
}

Outfit OfficeWorker() {
    const Color hair = Color::Hex(0x35304A);
    Shape print = Mark({{-0.15f, 0.48f}, {0, 0.1f}, {0.15f, 0.48f}}, kChest, kCream);
    // The tie lies 0.008 in front of the shirt front, which it overlaps.
    print += Mark({{0, 0.48f}, {-0.06f, 0.16f}, {0, 0.07f}, {0.06f, 0.16f}}, kChest + 0.008f, kDanger);
    Shape hat = Box({0.68f, 0.14f, 0.54f}, hair).Tapered(0.8f, 0.8f).At(0, 0.6f, -0.04f);
    hat += Spike(0.11f, 0.24f, hair, 4).Turned(20, 0, 12).At(0, 0.62f, 0.1f).Repeated(3, {0.17f, 0, 0});
    return {kPurple, kNavy.Shaded(1.5f), kDarkWood, print, hat};
}

Outfit BallPlayer() {
    // The peak is joined on before the turn, so the 55 degrees swing it sideways together with the
    // dome.
    Shape cap = Dome(0.37f, kDanger, 8).Scaled(1, 0.62f, 0.95f) +
                Box({0.4f, 0.04f, 0.3f}, kCream).At(0, 0.02f, 0.42f);
    return {kDenim, kCream.Shaded(0.85f), kDanger,
            FrontPanel(0.48f, 0.1f, kCream).At(0, 0.3f, kChest).MirroredZ(),
            cap.Turned(-6, 55, 0).At(0, 0.55f, 0)};
}

Outfit RoadMender() {
    const Shape cone =
        Lathe({{0.25f, 0}, {0.18f, 0.2f, kCream}, {0.13f, 0.34f, kFlame}, {0.06f, 0.54f}, {0, 0.54f}}, kFlame,
              6) +
        Box({0.58f, 0.05f, 0.58f}, kFlame);
    const Shape vest =
        FrontPanel(0.09f, 0.42f, kDangerStripe).At(0.14f, 0.26f, kChest).MirroredX().MirroredZ();
    return {kRust, kDenim.Shaded(0.8f), kTyre, vest, cone.Turned(-5, 15, 9).At(-0.02f, 0.63f, 0)};
}

Outfit Farmhand() {
    // A colour holds from its point onwards until the next one, so the rust band runs from 0.07 to
    // 0.15. The outline starts at the axis, which closes the brim from below.
    const Shape hat = Lathe(
        {{0, 0}, {0.54f, 0.02f}, {0.29f, 0.07f, kRust}, {0.27f, 0.15f, kTrim}, {0.23f, 0.28f}, {0, 0.28f}},
        kTrim, 7);
    const Shape bib = FrontPanel(0.36f, 0.26f, kDenim).At(0, 0.17f, kChest) +
                      FrontPanel(0.07f, 0.18f, kDenim).At(0.145f, 0.39f, kChest).MirroredX();
    return {kDanger, kDenim, kDarkWood, bib, hat.Turned(-12, 0, -6).At(0, 0.57f, -0.03f)};
}

std::array<ZombieModel, kZombieModelCount> MakeZombies() {
    return {Dress(OfficeWorker()), Dress(BallPlayer()), Dress(RoadMender()), Dress(Farmhand())};
}

}  // namespace

const ZombieModel& ZombieModelOf(int variant) {
    // A negative variant becomes a huge index in the cast, so at() throws for it as well.
    return Cached<MakeZombies>().at(std::size_t(variant));
}

}  // namespace content
