/*
 * Models the cockpits of the vehicles and hands them out by name. They share one space: the tail
 * at z -0.5, the nose at 1.5 and the sides at about 0.48 from the middle. A builder draws the
 * body's side outline as pairs of z and height, widens it, and adds a cabin, an underbody and
 * trimmings from the shared helpers. What comes in pairs is placed on the right and mirrored.
 * Since a turn is made about the origin, parts are turned first and moved after. Each builder
 * returns through Finish, which adds the same bounds to all.
 */
#include "content/models/modelling.h"
#include "content/models/part_models.h"

namespace content {
namespace {

using namespace modelling;

// Two unit cells: the one about the origin and the one in front of it.
constexpr float kTail = -0.5f;
constexpr float kNose = 1.5f;

/// A level rectangle of a cabin.
struct Deck {
    float height;
    float halfWidth;
    float rear;
    float front;

    /// `along` runs from 0 at the rear to 1 at the front.
    glm::vec3 RightEdge(float along) const { return {halfWidth, height, engine::Lerp(rear, front, along)}; }
    // Right rear, right front, left front, left rear. Cabin lofts one ring to another, so both
    // must keep this order or the windows would twist.
    std::vector<glm::vec3> Ring() const {
        return {RightEdge(0), RightEdge(1), {-halfWidth, height, front}, {-halfWidth, height, rear}};
    }
};

/// Windows all round with a glint across them, pillars and a roof 0.1 thick.
Shape Cabin(Deck sill, Deck eaves, Color pillar, const std::vector<float>& pillarsAlong = {0, 1}) {
    const glm::vec3 glintAxis = glm::normalize(glm::vec3(1, -1, 1));
    // The glint starts at a point halfway up the right side and 0.62 of the way forward. For the
    // runabout that point is about (0.385, 0.35, 0.322), which lies 0.206 along the axis, so the
    // glint covers 0.206 to 0.286.
    const float glint = glm::dot(glintAxis, (sill.RightEdge(0.62f) + eaves.RightEdge(0.62f)) * 0.5f);
    Shape cabin = Loft({sill.Ring(), eaves.Ring()}, kGlass)
                      .Banded(glintAxis, glint, glint + 0.08f, Color::Hex(0xE4FAFF))
                      .Graded(0.72f);
    // Pillars are set in by 0.015, and reach 0.03 below the sill and 0.02 above the eaves, so that
    // their ends disappear in the body and the roof.
    const glm::vec3 sunk{-0.015f, 0, 0};
    for (const float along : pillarsAlong) {
        cabin += Beam(sill.RightEdge(along) + sunk - kUp * 0.03f, eaves.RightEdge(along) + sunk + kUp * 0.02f,
                      0.075f, pillar)
                     .MirroredX();
    }
    return cabin;
}

Shape Roof(Deck eaves, Color color) {
    // The underside rests on the eaves and the top is 0.1 above them. Cars that use this roof have
    // their weapon slot at exactly that height: eaves at 0.56 mean a slot at 0.66. It juts out
    // 0.05 at the sides and 0.07 at the front and rear.
    return Box({2 * eaves.halfWidth + 0.1f, 0.1f, eaves.front - eaves.rear + 0.14f}, color, 0.04f)
        .At(0, eaves.height + 0.05f, (eaves.front + eaves.rear) * 0.5f);
}

Shape TwinStripes(const Shape& shape, Color color) {
    // Colours only what is passed in, so parts that should stay plain have to be added afterwards.
    return shape.Banded(kRight, -0.17f, -0.04f, color).Banded(kRight, 0.04f, 0.17f, color);
}

/// A radiator that looks along +z.
Shape Grille(float width, float height, int bars, Color color = kChrome) {
    // With a width of 0.4 and 4 bars, the dark slots are 0.045 wide and 0.085 apart. They lie
    // 0.003 in front of the plate's face, as two surfaces in one plane would flicker.
    return Box({width, height, 0.08f}, color, 0.025f) +
           FrontPanel(width / float(bars) * 0.45f, height - 0.09f, kTyre)
               .At(0, 0, 0.043f)
               .Repeated(bars, {(width - 0.06f) / float(bars), 0, 0});
}

/// The floor, both bumpers, the tail lamps and the number plate.
Shape Underbody(Color bumper, float lampHeight) {
    Shape under = Box({0.84f, 0.2f, 1.84f}, kDarkMetal).At(0, -0.42f, 0.5f);
    // The two copies are spread about z 0.5, which puts the bumpers at -0.45 and 1.45.
    under += Box({1.0f, 0.17f, 0.18f}, bumper, 0.05f).At(0, -0.38f, 0.5f).Repeated(2, {0, 0, 1.9f});
    // The band is coloured while the lamp is still at the origin, and the mirroring comes last, so
    // the light part is on the outer side of both lamps.
    under += Box({0.18f, 0.13f, 0.06f}, Color::Hex(0xC8102E))
                 .Banded(kRight, 0.03f, 1, kTrim)
                 .At(0.31f, lampHeight, kTail + 0.03f)
                 .MirroredX();
    return under + Box({0.28f, 0.13f, 0.04f}, kCream).At(0, -0.19f, kTail + 0.03f);
}

Shape TailPipe(float x) {
    // A pipe end is made upright; the turn points it backwards.
    return PipeEnd(0.07f, 0.2f).Turned(-90, 0, 0).At(x, -0.47f, kTail + 0.08f);
}

/// A round badge on both doors.
Shape DoorBadge(float height, float along, Color ground, Color star) {
    // The place at 0.486 is just outside a body 0.96 wide. A wider body needs the badge moved out,
    // as the juggernaut does.
    return (Disc(0.15f, ground).AlongX() +
            Extrude(StarOutline(5, 0.12f, 0.055f), 0.012f, star).Turned(0, 90, 0))
        .At(0.486f, height, along)
        .MirroredX();
}

Shape RearWing(float height, float span, Color color, Color tips) {
    Shape wing = Profile({{-0.17f, 0.07f}, {-0.17f, 0.02f}, {0.15f, -0.03f}, {0.12f, 0.03f}}, span, color);
    wing += Box({0.04f, 0.2f, 0.38f}, tips).At(span * 0.5f, 0.04f, 0).MirroredX();
    // The wing is made about its own centre and then moved, while the struts are given in the
    // car's coordinates, because their feet have to stand in the body.
    return wing.At(0, height, -0.4f) +
           Beam({0.26f, 0.05f, -0.28f}, {0.26f, height, -0.4f}, 0.06f, kDarkMetal).MirroredX();
}

Shape Driver() {
    Shape driver = Sphere(0.2f, kCream, 12).Smooth().Banded(kRight, -0.05f, 0.05f, kDenim).At(0, 0.36f, 0);
    driver += Box({0.3f, 0.13f, 0.16f}, kNavy, 0.04f).At(0, 0.36f, 0.135f);
    driver += Box({0.38f, 0.26f, 0.24f}, kDenim, 0.06f).At(0, 0.08f, 0);
    // The hands end 0.32 in front of the driver. In the buggy, where he sits at z 0.22, that
    // brings them to the steering wheel at 0.53.
    return driver + Rod({0.18f, 0.12f, 0.04f}, {0.11f, 0.12f, 0.32f}, 0.05f, kDenim).MirroredX();
}

BodyModel Finish(const Shape& shape, glm::vec3 weaponSlot) {
    // Only the slot differs from car to car. The exhaust is above the bonnet, at z 1.05.
    return {shape.ToMesh(), {{-0.5f, -0.5f, kTail}, {0.5f, 0.5f, kNose}}, weaponSlot, {0, 0.3f, 1.05f}};
}

BodyModel Buggy() {
    // The outline runs forward along the bottom and back along the top. Between z 0.52 and -0.05
    // it drops to 0, which leaves a well for the driver.
    Shape car = Profile({{-0.47f, -0.36f},
                         {1.42f, -0.36f},
                         {1.44f, -0.04f},
                         {1.28f, 0.13f},
                         {0.66f, 0.22f},
                         {0.52f, 0.0f},
                         {-0.05f, 0.0f},
                         {-0.16f, 0.2f},
                         {-0.47f, 0.16f}},
                        0.96f, kBody, 0.07f)
                    .Banded(kRight, -0.12f, 0.12f, kCream);
    car += Underbody(kSteel, -0.02f) + TailPipe(0.28f) + DoorBadge(-0.12f, 0.92f, kCream, kBody);
    // The floor is 0.01 above the bottom of the well, so that the two do not share a plane.
    car += Tile(0.72f, 0.56f, kDarkMetal).At(0, 0.01f, 0.24f) + Driver().At(0, 0.02f, 0.22f);
    car += Box({0.5f, 0.42f, 0.12f}, kDarkWood, 0.04f).Turned(-10, 0, 0).At(0, 0.18f, -0.01f);
    car += Torus(0.12f, 0.025f, kTyre, 8, 4).Turned(-60, 0, 0).At(0, 0.2f, 0.53f);
    // The pane and its frame are joined with their foot at the origin, so that both lean back by
    // the same 22 degrees about that edge before they move to the bonnet.
    car += (Box({0.7f, 0.24f, 0.03f}, kGlass).Graded(0.8f).At(0, 0.12f, 0) +
            Pipe({{-0.36f, 0, 0}, {-0.36f, 0.25f, 0}, {0.36f, 0.25f, 0}, {0.36f, 0, 0}}, 0.028f, kChrome, 4))
               .Turned(-22, 0, 0)
               .At(0, 0.19f, 0.74f);
    // One side of the cage, mirrored for the other; the slab added next lies on the upper bars and
    // carries the weapon.
    car += Pipe({{0.38f, 0, 0.12f}, {0.3f, 0.6f, -0.02f}, {0.3f, 0.6f, -0.36f}, {0.36f, 0.12f, -0.42f}},
                0.045f, kTrim)
               .Smooth()
               .MirroredX();
    car += Box({0.62f, 0.07f, 0.42f}, kTrim, 0.025f).At(0, 0.63f, -0.19f);
    car += Headlamp(0.14f).At(0.3f, 0.1f, 1.37f).MirroredX() + Grille(0.44f, 0.22f, 4).At(0, -0.16f, 1.44f);
    return Finish(car, {0, 0.66f, -0.19f});
}

BodyModel Runabout() {
    // The sill is 0.05 below the top of the body, at 0.19, so that no gap opens under the windows.
    // The other cabins sink theirs in the same way.
    const Deck sill{0.14f, 0.42f, -0.38f, 0.86f};
    const Deck eaves{0.56f, 0.35f, -0.24f, 0.56f};
    Shape car = Profile({{-0.47f, -0.36f},
                         {1.44f, -0.36f},
                         {1.45f, -0.02f},
                         {1.3f, 0.12f},
                         {0.9f, 0.19f},
                         {-0.4f, 0.19f},
                         {-0.47f, 0.08f}},
                        0.96f, kBody, 0.07f);
    // The stripes go on before the cabin and the roof are added, and so leave those plain.
    car = TwinStripes(car, kCream).Banded(kUp, -0.26f, -0.19f, kTrim);
    car += Cabin(sill, eaves, kBody, {0, 0.45f, 1}) + Roof(eaves, kCream);
    car += Underbody(kChrome, -0.02f) + TailPipe(0.28f);
    car += Headlamp(0.13f).At(0.32f, 0.02f, 1.43f).MirroredX() + Grille(0.4f, 0.24f, 4).At(0, -0.13f, 1.45f);
    car += (Box({0.1f, 0.09f, 0.05f}, kCream).At(0.49f, 0.27f, 0.74f) +
            Box({0.04f, 0.035f, 0.14f}, kChrome).At(0.485f, 0.05f, 0.3f))
               .MirroredX();
    car += Rod({-0.36f, 0.15f, -0.4f}, {-0.4f, 0.85f, -0.5f}, 0.012f, kDarkMetal, 4) +
           Sphere(0.05f, kTrim, 6).At(-0.4f, 0.87f, -0.5f);
    return Finish(car, {0, 0.66f, 0.1f});
}

BodyModel OffRoader() {
    const Deck sill{0.24f, 0.43f, -0.4f, 0.74f};
    const Deck eaves{0.7f, 0.4f, -0.37f, 0.6f};
    Shape car = Profile({{-0.47f, -0.36f}, {1.4f, -0.36f}, {1.4f, 0.22f}, {0.8f, 0.29f}, {-0.47f, 0.29f}},
                        0.96f, kBody, 0.06f)
                    .Banded(kUp, -1, -0.14f, kDarkMetal)
                    .Banded(kUp, -0.14f, -0.05f, kTrim);
    car += Cabin(sill, eaves, kBody, {0, 0.48f, 1}) + Roof(eaves, kTrim) + Underbody(kSteel, 0.1f);
    car += Box({0.46f, 0.07f, 0.42f}, kDarkMetal, 0.025f).Turned(6, 0, 0).At(0, 0.27f, 1.08f);
    car += Headlamp(0.12f).At(0.33f, 0.06f, 1.41f).MirroredX() + Grille(0.4f, 0.36f, 5).At(0, -0.02f, 1.41f);
    car += Pipe({{-0.22f, -0.36f, 1.5f}, {-0.2f, 0.2f, 1.53f}, {0.2f, 0.2f, 1.53f}, {0.22f, -0.36f, 1.5f}},
                0.04f, kTyre);
    // Four lamps at x -0.3, -0.1, 0.1 and 0.3, with their lower edge just inside the roof.
    car += Headlamp(0.085f).At(0, 0.86f, 0.62f).Repeated(4, {0.2f, 0, 0});
    car += Pipe({{0.4f, 0.78f, 0.46f}, {0.4f, 0.89f, 0.38f}, {0.4f, 0.89f, -0.3f}, {0.4f, 0.78f, -0.38f}},
                0.025f, kDarkMetal, 4)
               .MirroredX();
    // Joined without mirroring, so there is one pipe, on the right side only.
    car += Pipe({{0.47f, 0.1f, 0.86f}, {0.47f, 0.72f, 0.72f}, {0.47f, 0.76f, 0.86f}}, 0.045f, kTyre);
    // The hub is 0.02 thicker than the tyre and so stands out by 0.01 on both faces.
    car += (Cylinder(0.22f, 0.14f, kTyre, 12, 0.04f).Smooth() + Cylinder(0.11f, 0.16f, kTrim, 8))
               .AlongZ()
               .At(0, 0.12f, kTail - 0.02f);
    return Finish(car + TailPipe(0.28f) + DoorBadge(0.1f, 0.25f, kCream, kNavy), {0, 0.8f, 0.05f});
}

BodyModel HotRod() {
    const Deck sill{0.2f, 0.42f, -0.3f, 0.72f};
    const Deck eaves{0.6f, 0.34f, -0.06f, 0.42f};
    // Measured along {0, 1, 1}, the edges of the bands lean back as they rise. The nose lies
    // furthest along that axis and takes the last colour, with a thin line of flame between it and
    // the body.
    const Shape body = Profile({{-0.47f, -0.36f},
                                {1.46f, -0.36f},
                                {1.48f, -0.04f},
                                {1.36f, 0.1f},
                                {0.72f, 0.24f},
                                {-0.47f, 0.28f}},
                               0.96f, kBody, 0.07f)
                           .Banded({0, 1, 1}, 0.72f, 0.8f, kFlame)
                           .Banded({0, 1, 1}, 0.8f, 2, kTrim);
    // The roof is striped together with the body so that the lines run on across it; the glass
    // joins later and stays clear.
    Shape car = TwinStripes(body + Roof(eaves, kBody), kNavy) + Cabin(sill, eaves, kBody);
    // The pair lands at x 0.185 and 0.335, and the mirroring makes four pipes of it.
    car += Underbody(kChrome, 0.08f) + TailPipe(0.2f).Repeated(2, {0.15f, 0, 0}).At(0.06f, 0, 0).MirroredX();
    car += Box({0.44f, 0.24f, 0.44f}, kSteel, 0.04f).At(0, 0.26f, 1.04f);
    car += Box({0.42f, 0.15f, 0.3f}, kChrome, 0.05f).At(0, 0.46f, 1.02f);
    car += PipeEnd(0.068f, 0.14f, kDanger).AlongZ().At(0, 0.46f, 1.14f).Repeated(3, {0.135f, 0, 0});
    // A bend and its pipe are joined first, then repeated along the engine at z 0.9, 1.05 and 1.2,
    // each 0.015 lower than the one behind.
    car += (Rod({0.2f, 0.22f, 0}, {0.42f, 0.2f, 0}, 0.045f, kChrome) +
            PipeEnd(0.06f, 0.26f).Turned(-35, 0, -20).At(0.4f, 0.17f, 0.01f))
               .At(0, 0, 1.05f)
               .Repeated(3, {0, -0.015f, 0.15f})
               .MirroredX();
    car += Headlamp(0.1f).At(0.35f, -0.12f, 1.47f).MirroredX() + Grille(0.48f, 0.2f, 6).At(0, -0.16f, 1.47f);
    return Finish(car + RearWing(0.6f, 1.04f, kNavy, kTrim) + DoorBadge(0.02f, 0.2f, kCream, kNavy),
                  {0, 0.7f, 0.18f});
}

BodyModel BigRig() {
    // Both decks begin at z 0.1, inside the tall rear of the cab, whose front wall is at 0.16. The
    // rear corners are hidden there, which is why this cabin has a pillar at the front only.
    const Deck sill{0.48f, 0.44f, 0.1f, 0.7f};
    const Deck eaves{0.92f, 0.41f, 0.1f, 0.6f};
    const Shape cab = Profile({{-0.47f, -0.36f},
                               {0.76f, -0.36f},
                               {0.76f, 0.5f},
                               {0.16f, 0.5f},
                               {0.16f, 0.96f},
                               {-0.34f, 0.96f},
                               {-0.36f, 0.06f},
                               {-0.47f, 0.04f}},
                              0.96f, kBody, 0.05f);
    const Shape bonnet =
        Profile({{0.7f, -0.36f}, {1.42f, -0.36f}, {1.42f, 0.38f}, {0.7f, 0.47f}}, 0.68f, kBody, 0.08f);
    // Cab and bonnet are joined before they are banded, so that the stripes meet where the two do.
    Shape car = (cab + bonnet).Banded(kUp, 0.16f, 0.3f, kCream).Banded(kUp, 0.06f, 0.12f, kNavy);
    // This roof has a deck of its own that begins at -0.3 and not at 0.1, to cover the rear of the
    // cab as well. The cab's top at 0.96 lies within its thickness.
    car += Cabin(sill, eaves, kBody, {1}) + Roof({0.92f, 0.42f, -0.3f, 0.6f}, kCream) +
           Underbody(kChrome, -0.1f);
    // The window at the back is a pane of its own, because the cabin's rear glass is inside the
    // cab.
    car += Box({0.56f, 0.24f, 0.03f}, kGlass).Graded(0.72f).At(0, 0.68f, -0.345f);
    car += Box({0.9f, 0.04f, 0.22f}, kChrome).Turned(18, 0, 0).At(0, 0.92f, 0.73f);
    car += Box({0.07f, 0.06f, 0.09f}, kFlame).At(0, 1.04f, 0.56f).Repeated(5, {0.16f, 0, 0});
    // The bonnet is only 0.68 wide; this lower piece fills the space on both sides of it out to
    // 0.49.
    car += Profile({{0.76f, -0.36f}, {1.44f, -0.36f}, {1.4f, -0.06f}, {1.24f, 0.04f}, {0.9f, 0.04f}}, 0.98f,
                   kNavy, 0.04f);
    car += Grille(0.56f, 0.7f, 6).At(0, 0.06f, 1.44f) + Headlamp(0.11f).At(0.4f, 0.08f, 1.34f).MirroredX();
    car += Extrude(StarOutline(5, 0.11f, 0.05f), 0.04f, kCoin).At(0, 0.5f, 1.38f);
    car +=
        (Cylinder(0.1f, 0.62f, kChrome, 8).Smooth().At(0, 0.36f, 0) + PipeEnd(0.075f, 0.72f).At(0, 0.66f, 0))
            .At(0.41f, 0, -0.42f)
            .MirroredX();
    car += (Box({0.07f, 0.22f, 0.05f}, kChrome).At(0.51f, 0.66f, 0.7f)).MirroredX();
    return Finish(car + DoorBadge(0.62f, -0.1f, kNavy, kCoin), {0, 1.02f, 0.1f});
}

BodyModel Juggernaut() {
    const Deck sill{0.5f, 0.42f, -0.2f, 0.92f};
    const Deck eaves{0.98f, 0.34f, -0.12f, 0.5f};
    const Shape hull = Profile({{-0.47f, -0.36f},
                                {1.4f, -0.36f},
                                {1.48f, 0.08f},
                                {1.34f, 0.34f},
                                {0.92f, 0.54f},
                                {-0.36f, 0.54f},
                                {-0.47f, 0.36f}},
                               0.96f, kNavy.Shaded(1.35f), 0.08f);
    // The later band covers the middle of the earlier one, which leaves a 0.06 edge on either side
    // of it.
    Shape car = hull.Banded(kRight, -0.2f, 0.2f, kCoin).Banded(kRight, -0.14f, 0.14f, kBody);
    car += Cabin(sill, eaves, kCoin, {0, 0.45f, 1}) + Roof(eaves, kCoin) + Underbody(kCoin, -0.08f);

    // The whole right side is gathered here and mirrored once at the end, so anything added to it
    // appears twice. The plate reaches from x 0.4 to 0.5 and stands 0.02 out from the hull.
    Shape flank = Profile({{-0.38f, -0.2f}, {1.1f, -0.2f}, {1.3f, 0.12f}, {0.86f, 0.38f}, {-0.38f, 0.38f}},
                          0.1f, kBody, 0.035f)
                      .Banded({0, 1, -0.8f}, -0.56f, -0.48f, kCoin)
                      .Banded({0, 1, -0.8f}, -0.42f, -0.34f, kCoin)
                      .At(0.45f, 0, 0);
    // The spike starts just inside the end of the pipe, so that the joint is hidden.
    flank += Pipe({{0.3f, 0.3f, 1.16f}, {0.44f, 0.46f, 1.24f}}, 0.075f, kCoin) +
             Spike(0.08f, 0.42f, kCream, 6).Turned(38, 0, -6).At(0.435f, 0.44f, 1.22f);
    // The turn sends the upper end of the outline to the rear. There the last points step back in
    // from the rim, so the glowing disc lies 0.02 deep.
    flank += Lathe({{0.12f, -0.3f},
                    {0.17f, -0.18f, kCoin},
                    {0.17f, 0.1f, kDarkMetal},
                    {0.13f, 0.26f},
                    {0.1f, 0.24f, kBoost},
                    {0, 0.24f}},
                   kChrome, 10)
                 .Smooth()
                 .Turned(-90, 0, 0)
                 .At(0.3f, 0.58f, -0.36f);
    flank += Box({0.22f, 0.08f, 0.08f}, kBoost).Turned(0, 0, 14).At(0.28f, 0.13f, 1.44f);
    flank += Profile({{-0.42f, 0.6f}, {-0.12f, 0.6f}, {-0.36f, 1.26f}, {-0.56f, 1.26f}}, 0.06f, kBody)
                 .At(0.42f, 0, 0);
    // The flanks reach 0.5, which would swallow a badge at 0.486. The scale moves it out to about
    // 0.505.
    car += flank.MirroredX() + DoorBadge(0.12f, 0.1f, kNavy, kCoin).Scaled(1.04f, 1, 1);
    // Rests on the two fins, whose tops are at 1.26. It spans the car and so belongs to the
    // middle, not to a flank.
    car += Box({1.16f, 0.06f, 0.26f}, kCoin, 0.025f).Turned(10, 0, 0).At(0, 1.27f, -0.48f);
    car += Grille(0.6f, 0.28f, 6, kCoin).Turned(10, 0, 0).At(0, -0.12f, 1.45f);
    // The spikes stand 0.02 deep in the roof, whose top is at 1.08.
    car += Spike(0.06f, 0.16f, kCoin, 4).At(0, 1.06f, 0.52f).Repeated(5, {0.15f, 0, 0});
    return Finish(car, {0, 1.08f, 0.14f});
}

ByName<BodyModel> MakeCockpits() {
    return {{"Buggy", Buggy()},   {"Runabout", Runabout()}, {"OffRoader", OffRoader()},
            {"HotRod", HotRod()}, {"BigRig", BigRig()},     {"Juggernaut", Juggernaut()}};
}

}  // namespace

const BodyModel& CockpitModel(std::string_view name) {
    return Named(Cached<MakeCockpits>(), name);
}

}  // namespace content
