/*
 * Places the loose props of a plan and chooses what its signboards show. AddProps limits what the
 * props' layer touches, then walks through the things and instantiates a template for each domino,
 * cone, crate or signboard, posed by the road's section at its own distance. The props start out
 * kinematic inside a larger trigger, which lets the vehicle be noticed before it reaches them.
 * SignAt looks through the whole plan, since a sign depends on the things beyond it.
 */
#include "content/levels/props.h"

#include <algorithm>
#include <optional>

#include "content/layers.h"
#include "content/models/furniture_models.h"
#include "content/sounds/impact_sound.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_template.h"
#include "modules/props/loose_props.h"

namespace content {
namespace {

using Kind = Thing::Kind;

constexpr engine::LayerMask kVehicle = engine::LayerMask::Of({layers::kParts});
/// A prop is set free when the vehicle is this near: more than it covers in a physics step.
constexpr float kWakingReach = 2.5f;
constexpr float kDrawDistance = 140.0f;

constexpr glm::vec3 kDominoSize{1.2f, 2.4f, 0.36f};
constexpr glm::vec3 kCrateSize{1.2f};
constexpr glm::vec3 kConeSize{0.6f, 0.9f, 0.6f};
constexpr float kDominoGap = 1.6f;
constexpr float kConeGap = 3.0f;
/// How far ahead a signboard looks for something to warn of.
constexpr float kWarningReach = 90.0f;
/// How far past the middle of a ramp a jump comes down.
constexpr float kLandingReach = 40.0f;

/// A box that stands on the object's origin, and stays put until it is set free.
engine::RigidBody& MakeLoose(engine::SceneObject& object, std::shared_ptr<engine::Mesh> mesh, glm::vec3 size,
                             float mass, float clearance = 0.0f) {
    object.SetLayer(layers::kProps);
    engine::AddMesh(object, std::move(mesh)).drawDistance = kDrawDistance;

    auto& box = object.Add<engine::BoxCollider>();
    box.SetSize(size);
    // The clearance lifts the box off the origin, for a part that hangs in the air such as the
    // board of a sign.
    box.SetCentre(engine::kUp * (clearance + size.y / 2));

    auto& body = object.Add<engine::RigidBody>();
    // Kinematic bodies ignore gravity and knocks, so stacks and boards stay up until something
    // sets them free.
    body.SetKinematic(true);
    body.SetMass(mass);
    body.drag = 0.5f;
    body.angularDrag = 0.5f;
    object.Add<ImpactSound>();
    return body;
}

void AddTrigger(engine::SceneObject& object, glm::vec3 size) {
    auto& zone = object.Add<engine::BoxCollider>();
    zone.SetTrigger(true);
    zone.SetSize(size);
}

void MakeKnockable(engine::SceneObject& object, std::shared_ptr<engine::Mesh> mesh, glm::vec3 size,
                   float mass) {
    // The object ends up with two boxes: a solid one of its own size and a trigger that reaches
    // 2.5 further on each side. For a domino the trigger is 6.2 across and 5.36 along.
    MakeLoose(object, std::move(mesh), size, mass);
    // High enough to free a whole stack at once.
    AddTrigger(object, {size.x + 2.0f * kWakingReach, 8.0f, size.z + 2.0f * kWakingReach});
    auto& domino = object.Add<DominoCollidable>();
    domino.activatingColliders = kVehicle;
    domino.directionalForce = 60.0f;
    // The leap keeps it from under the wheels.
    object.Add<InteractibleColliderBehavior>().strikingLayer = layers::kParts;
}

engine::ObjectTemplate DominoTemplate(int variant) {
    return {"Domino",
            [=](engine::SceneObject& root) { MakeKnockable(root, DominoMesh(variant), kDominoSize, 1.2f); }};
}

engine::ObjectTemplate CrateTemplate() {
    return {"Crate", [](engine::SceneObject& root) { MakeKnockable(root, CrateMesh(), kCrateSize, 1.2f); }};
}

engine::ObjectTemplate ConeTemplate() {
    return {"Cone",
            [](engine::SceneObject& root) { MakeKnockable(root, TrafficConeMesh(), kConeSize, 1.0f); }};
}

void FurnishSignboard(engine::SceneObject& root, RoadSign sign) {
    root.SetLayer(layers::kProps);
    AddTrigger(root, {3.0f, 8.0f, 2.0f * kWakingReach});
    // Post and board are bodies of their own, so they can fly apart. The post ends at 2.0 and the
    // board spans 2.1 to 4.0, so their boxes do not overlap.
    auto& post = MakeLoose(root.AddChild("Post"), SignPostMesh(), {0.25f, 2.0f, 0.25f}, 1.0f);
    auto& board = MakeLoose(root.AddChild("Board"), SignMesh(sign), {2.2f, 1.9f, 0.3f}, 1.0f, 2.1f);

    auto& signboard = root.Add<SignboardController>();
    signboard._carBodyPartLayer = kVehicle;
    signboard._signboardBodyPart = {{post, 1.0f}, {board, 1.3f}};
    signboard._explosionForce = 14.0f;
    signboard._upwardBiasness = 0.7f;
    signboard._explosionForceMode = engine::ForceMode::Impulse;
}

// Empty for kinds that need no warning, such as a boost; SignAt passes over those.
std::optional<RoadSign> WarningOf(Kind kind) {
    switch (kind) {
        case Kind::MediumBump:
        case Kind::LargeBump: return RoadSign::Bump;
        case Kind::Water: return RoadSign::Water;
        case Kind::Ramp: return RoadSign::Jump;
        case Kind::Barrels:
        case Kind::Block:
        case Kind::Barricade:
        case Kind::Sweeper:
        case Kind::Crusher:
        case Kind::DamageZone: return RoadSign::Danger;
        default: return {};
    }
}

}  // namespace

RoadSign SignAt(float at, const LevelPlan& plan, const Track& track) {
    const Thing* next = nullptr;
    for (const Thing& thing : plan.things) {
        // Finds the nearest thing without needing a sorted list, as the limit shrinks to the best
        // one so far. For a sign at 100 the limit starts at 190; a bump at 180 lowers it to 180,
        // and one at 150 then wins. Of two at the same distance, the first in the plan stays.
        const bool inReach = thing.at > at && thing.at < (next ? next->at : at + kWarningReach);
        if (inReach && WarningOf(thing.kind)) next = &thing;
    }
    if (next && next->kind == Kind::Ramp) {
        // What waits where the jump lands cannot be seen over the ramp, and the ramp can.
        const bool hidden = std::ranges::any_of(plan.things, [&](const Thing& thing) {
            // The danger may lie beyond the sign's own reach: with a ramp 85 ahead, it counts up
            // to 125 ahead. The ramp itself does not count, as its warning is a jump.
            return thing.at >= next->at && thing.at <= next->at + kLandingReach &&
                   WarningOf(thing.kind) == RoadSign::Danger;
        });
        if (hidden) return RoadSign::Danger;
    }
    // Never empty here, because `next` is set only to things that have a warning.
    if (next) return *WarningOf(next->kind);

    const Track::Section here = track.SectionAt(at);
    // The side to which the road has moved 90 further on decides the bend. A straight road gives 0
    // and so shows a bend to the right.
    const glm::vec3 ahead = track.SectionAt(at + kWarningReach).centre - here.centre;
    return glm::dot(ahead, here.rotation * engine::kRight) < 0.0f ? RoadSign::BendLeft : RoadSign::BendRight;
}

namespace {

/// `place` is the offset across the road, the height above it and the distance along it.
void Stand(const engine::ObjectTemplate& prop, glm::vec3 place, const Track& track,
           engine::Transform& parent) {
    const Track::Section section = track.SectionAt(place.z);
    prop.Instantiate(section.At(place.x, place.y), section.rotation, parent);
}

/// Where the `index`th of `count` things stands in a row with its middle at 0.
float PlaceInRow(int index, int count, float gap) {
    // Four things with a gap of 1.6 stand at -2.4, -0.8, 0.8 and 2.4. Halving as a float keeps
    // even counts centred.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * gap;
}

void StandRow(const Thing& thing, const Track& track, engine::Transform& parent) {
    const bool cones = thing.kind == Kind::Cones;
    for (int i = 0; i < thing.count; ++i) {
        // Cones stand by turns 0.9 to the left and 0.9 to the right of the offset.
        const float stagger = cones ? PlaceInRow(i % 2, 2, 1.8f) : 0.0f;
        const float along = PlaceInRow(i, thing.count, cones ? kConeGap : kDominoGap);
        Stand(cones ? ConeTemplate() : DominoTemplate(i), {thing.offset + stagger, 0.0f, thing.at + along},
              track, parent);
    }
}

void StackCrates(const Thing& thing, const Track& track, engine::Transform& parent) {
    // Finds the narrowest bottom row whose triangle holds all the crates: triangles of 1, 2, 3 and
    // 4 rows hold 1, 3, 6 and 10, so 8 crates need a row of 4.
    int inRow = 1;
    while (inRow * (inRow + 1) / 2 < thing.count) ++inRow;

    float height = 0.0f;
    // Takes off the full row, then narrows the next by one: 8 crates stand as 4, 3 and 1. The top
    // row may be short, which takes `left` below 0 and ends the loop.
    for (int left = thing.count; left > 0; left -= inRow--, height += kCrateSize.y) {
        for (int i = 0; i < std::min(inRow, left); ++i) {
            // Spaced for a full row even if it is short, so that crates keep resting across the
            // joints of the row below.
            const float across = PlaceInRow(i, inRow, kCrateSize.x + 0.1f);
            Stand(CrateTemplate(), {thing.offset + across, height, thing.at}, track, parent);
        }
    }
}

void LimitWhatPropsTouch() {
    const auto touched = kVehicle | engine::LayerMask::Of({layers::kGround, layers::kWall, layers::kProps});
    LetTouchOnly(layers::kProps, touched);
}

}  // namespace

void AddProps(const LevelPlan& plan, const Track& track) {
    // Concerns the whole layer, not single props: they pass through hazards, for instance.
    LimitWhatPropsTouch();
    engine::Transform& parent = engine::CreateObject("Props").GetTransform();
    for (const Thing& thing : plan.things) {
        if (thing.kind == Kind::Dominoes || thing.kind == Kind::Cones) {
            StandRow(thing, track, parent);
        } else if (thing.kind == Kind::Crates) {
            StackCrates(thing, track, parent);
        } else if (thing.kind == Kind::Signboard) {
            const RoadSign sign = SignAt(thing.at, plan, track);
            // The template holds the sign by value, so it does not depend on this turn of the
            // loop.
            const engine::ObjectTemplate signboard("Signboard",
                                                   [=](auto& root) { FurnishSignboard(root, sign); });
            Stand(signboard, {thing.offset, 0.0f, thing.at}, track, parent);
        }
    }
}

}  // namespace content
