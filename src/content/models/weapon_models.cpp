/*
 * Builds the six weapons and finds them by name. Each builder assembles a fixed shape and, where
 * something turns, a spinner about its own origin, and `Finish` makes the meshes from them. The
 * first call of `WeaponModelOf` builds the whole set, and later ones only look a name up. Top
 * weapons start from `Swivel` on the origin, while the others are laid out about the centre of a
 * cell.
 */
#include "content/models/modelling.h"
#include "content/models/part_models.h"

namespace content {
namespace {

using namespace modelling;

constexpr engine::Bounds kTopCollider{{-0.35f, 0, -0.35f}, {0.35f, 0.65f, 0.45f}};
constexpr engine::Bounds kFrontCollider{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.4f, 0.5f}};
constexpr Color kOlive = Color::Hex(0x6A994E);

/// Fills in the meshes of `model`.
WeaponModel Finish(WeaponModel model, const Shape& fixed, const Shape& spinner = {}) {
    model.mesh = fixed.ToMesh();
    // Without a spinner both pointers share one mesh, so a change made through one shows in the
    // other.
    model.whole = model.mesh;
    if (!spinner.faces.empty()) {
        model.spinner = spinner.ToMesh();
        // Only here is the spinner moved to its pivot. Its own mesh stays about the origin, so
        // that it turns in place once its child sits at the pivot.
        model.whole = (fixed + spinner.At(model.spinnerPivot)).ToMesh();
    }
    return model;
}

Shape Swivel() {
    return Lathe({{0.3f, 0}, {0.27f, 0.07f, kTrim}, {0.19f, 0.09f, kDarkMetal}, {0.15f, 0.22f}}, kDarkMetal,
                 8)
        .Smooth();
}

WeaponModel Gun() {
    Shape gun = Swivel() + Box({0.48f, 0.36f, 0.56f}, kTeal, 0.1f).Tapered(0.85f, 0.85f).At(0, 0.33f, -0.04f);
    gun += Lathe({{0.13f, 0.16f}, {0.12f, 0.32f}, {0.07f, 0.34f, kMetal}, {0.07f, 0.66f}}, kDarkMetal, 8)
               .Smooth()
               .AlongZ()
               .At(0, 0.34f, 0);
    gun +=
        Lathe({{0.06f, 0.62f}, {0.115f, 0.66f}, {0.115f, 0.8f}, {0.07f, 0.81f, kTyre}, {0, 0.72f}}, kTrim, 8)
            .Smooth()
            .AlongZ()
            .At(0, 0.34f, 0);
    gun += Cylinder(0.09f, 0.52f, kChrome, 8).AlongX().At(0, 0.32f, -0.02f);
    gun += Cylinder(0.11f, 0.06f, kTrim, 8).Bottomless().At(0, 0.53f, -0.08f);
    return Finish({.muzzle = {0, 0.34f, 0.82f}, .collider = kTopCollider}, gun);
}

WeaponModel Ram() {
    const auto section = [](float x, float z) {
        // Six corners around the blade's thickness: 0 to 2 go up the front, and 3 to 5 come down
        // the back.
        return std::vector<glm::vec3>{{x, -0.62f, z + 0.3f}, {x, -0.2f, z},         {x, 0.3f, z + 0.02f},
                                      {x, 0.3f, z - 0.1f},   {x, -0.2f, z - 0.12f}, {x, -0.62f, z + 0.1f}};
    };
    // The blade is bent along its length, so its upper and lower halves are skinned apart to stay convex.
    const auto plate = [&](std::initializer_list<std::size_t> corners) {
        // One ring at the middle and one at the side, 0.28 farther back, which sweeps the blade.
        std::vector<std::vector<glm::vec3>> rings(2);
        for (const std::size_t i : corners) {
            rings[0].push_back(section(0, 0.14f)[i]);
            rings[1].push_back(section(0.52f, -0.14f)[i]);
        }
        return Loft(rings, kDangerStripe);
    };
    // The lower and upper pieces meet along corners 1 and 4.
    Shape half = (plate({0, 1, 4, 5}) + plate({1, 2, 3, 4}))
                     .Striped({1, 1, 0}, 0.13f, kDarkMetal)
                     .Banded(kUp, -1, -0.5f, kChrome);

    half += Spike(0.1f, 0.42f).Turned(90, 16, 0).At(0.32f, -0.02f, -0.04f);
    half +=
        Beam({0.26f, 0, -0.5f}, {0.26f, 0, -0.08f}, 0.14f, kMetal).At(0, -0.08f, 0).Repeated(2, {0, 0.3f, 0});
    const Shape lip = Pipe({{-0.53f, 0.32f, -0.18f}, {0, 0.32f, 0.1f}, {0.53f, 0.32f, -0.18f}}, 0.09f, kBody);
    // Only the half is mirrored: the lip already spans both sides, and the long spike stands on
    // the mirror plane, where a mirrored copy would double it.
    const Shape ram = half.MirroredX() + lip + Spike(0.12f, 0.5f).AlongZ().At(0, 0, 0.1f) +
                      Box({0.8f, 0.6f, 0.1f}, kBody, 0.03f).At(0, -0.08f, -0.46f);
    return Finish({.collider = kFrontCollider}, ram);
}

WeaponModel MachineGun() {
    Shape gun = Swivel() + Box({0.36f, 0.36f, 0.6f}, kPurple, 0.07f).At(0, 0.38f, -0.1f);
    gun += Cylinder(0.19f, 0.18f, kTrim, 8, 0.04f).AlongX().At(0.26f, 0.33f, -0.14f).MirroredX();
    gun +=
        Pipe({{0, 0.54f, -0.3f}, {0, 0.66f, -0.24f}, {0, 0.66f, 0}, {0, 0.54f, 0.06f}}, 0.035f, kChrome, 4);
    // Painted while the barrels stand upright, when their muzzle ends are the faces that look up;
    // after `AlongZ` the test would miss them. From the pivot at 0.18 they reach 0.9, just short
    // of the muzzle point at 0.92.
    Shape barrels = Cylinder(0.045f, 0.72f, kSteel, 5)
                        .Painted(kTyre, Facing(kUp))
                        .Bottomless()
                        .At(0.1f, 0.36f, 0)
                        .Around(5);
    barrels += Cylinder(0.17f, 0.14f, kDarkMetal, 8).At(0, 0.06f, 0) +
               Cylinder(0.17f, 0.07f, kTrim, 8).At(0, 0.56f, 0);
    return Finish({.spinnerPivot = {0, 0.38f, 0.18f}, .muzzle = {0, 0.38f, 0.92f}, .collider = kTopCollider},
                  gun, barrels.AlongZ());
}

/// A cone with a thread winding up it.
Shape DrillBit(float radius, float length) {
    constexpr int kSteps = 24;
    constexpr float kTurns = 3.0f;
    std::vector<std::vector<glm::vec3>> thread;
    for (int i = 0; i <= kSteps; ++i) {
        // Runs from 0.04 to 0.9, so the thread's edges, 0.05 to either side, go from just below
        // the base to 0.95, where `onCone` has shrunk to the axis.
        const float rise = 0.04f + 0.86f * float(i) / kSteps;
        // 24 steps over 3 turns make 45 degrees a step.
        const glm::vec3 out = engine::AngleAxis(360.0f * kTurns * float(i) / kSteps, kUp) * kRight;
        const auto onCone = [&](float height) {
            // Using 0.95 where the spike's own slope has 1 sinks the thread's edges 0.05 of the
            // radius into the cone, so that no gap shows.
            return out * (radius * (0.95f - height)) + kUp * (height * length);
        };
        thread.push_back({onCone(rise - 0.05f), onCone(rise) + out * 0.11f, onCone(rise + 0.05f)});
    }
    return Spike(radius, length, kMetal, 10).Smooth() + Loft(thread, kChrome);
}

WeaponModel Drill() {
    Shape motor =
        Box({0.84f, 0.76f, 0.28f}, kTrim, 0.08f).Striped({1, 1, 1}, 0.14f, kDarkMetal).At(0, -0.05f, -0.37f);
    // The collar ends at -0.11, so the bit, whose pivot is at -0.12, starts just inside it.
    motor += Cylinder(0.41f, 0.14f, kBody, 12, 0.04f).Smooth().AlongZ().At(0, -0.05f, -0.18f);
    motor += PipeEnd(0.07f, 0.22f).At(0.24f, 0.3f, -0.38f).MirroredX();
    return Finish({.spinnerPivot = {0, -0.05f, -0.12f}, .collider = kFrontCollider}, motor,
                  DrillBit(0.34f, 0.9f).AlongZ());
}

WeaponModel RocketLauncher() {
    Shape pod = Box({0.3f, 0.52f, 0.66f}, kOlive, 0.06f).Banded(kForward, 0.1f, 0.2f, kDangerStripe);
    pod += (Lathe({{0.11f, 0.32f}, {0.11f, 0.42f, kDanger}, {0.085f, 0.52f}, {0, 0.66f}}, kCream, 8)
                .Smooth()
                .AlongZ() +
            Disc(0.09f, kTyre, 8).Turned(-90, 0, 0).At(0, 0, -0.335f))
               .Repeated(2, {0, 0.24f, 0});
    const Shape rack = pod.At(0.23f, 0, 0).MirroredX() + Box({0.2f, 0.34f, 0.34f}, kMetal).At(0, -0.12f, 0);
    // The tilt raises the front: a rocket's tip at 0.66 comes to about 0.66 * cos(14) - 0.04 =
    // 0.6, which is the muzzle's z.
    return Finish({.muzzle = {0, 0.58f, 0.6f}, .collider = kTopCollider},
                  Swivel() + rack.Turned(-14, 0, 0).At(0, 0.46f, -0.04f));
}

Shape SawBlade(float radius) {
    // For a radius of 0.54 the teeth start at 0.38 and the disc ends at 0.43, so they are rooted
    // 0.05 deep.
    const Shape tooth =
        Extrude({{-0.13f, radius - 0.16f}, {0.1f, radius - 0.16f}, {0.12f, radius}}, 0.035f, kChrome)
            .AlongZ();
    const Shape disc = Lathe({{0, -0.03f},
                              {radius - 0.11f, -0.02f},
                              {radius - 0.11f, 0.02f},
                              {0.3f, 0.03f, kDanger},
                              {0.23f, 0.03f, kMetal},
                              {0, 0.03f}},
                             kSteel, 12);
    return disc + tooth.Around(12) + Disc(0.035f, kTyre, 5).At(0, 0.034f, 0.35f).Around(3);
}

WeaponModel Saw() {
    const glm::vec3 pivot{0.1f, -0.12f, 0};
    Shape arm = Box({0.14f, 0.6f, 0.56f}, kBody, 0.04f).At(-0.45f, -0.05f, 0);
    arm +=
        Box({0.6f, 0.13f, 0.22f}, kDangerStripe).Striped({1, 0, 1}, 0.09f, kDarkMetal).At(-0.18f, 0.06f, 0);
    arm += Cylinder(0.16f, 0.24f, kBody, 8, 0.04f).At(pivot.x, 0.08f, 0) +
           Cylinder(0.06f, 0.46f, kChrome, 6).At(pivot.x, 0.02f, 0);
    // The blade lies flat, so it has to turn about the up axis and not the default forward one.
    return Finish({.spinnerPivot = pivot,
                   .spinnerAxis = kUp,
                   .collider = {{-0.5f, -0.45f, -0.5f}, {0.62f, 0.25f, 0.5f}}},
                  arm, SawBlade(0.54f));
}

ByName<WeaponModel> MakeWeapons() {
    // The keys are views that do not own their text, so they must be literals or other text that
    // outlives the map.
    return {{"Gun", Gun()},
            {"Ram", Ram()},
            {"MachineGun", MachineGun()},
            {"Drill", Drill()},
            {"RocketLauncher", RocketLauncher()},
            {"Saw", Saw()}};
}

}  // namespace

const WeaponModel& WeaponModelOf(std::string_view name) {
    return Named(Cached<MakeWeapons>(), name);
}

}  // namespace content
