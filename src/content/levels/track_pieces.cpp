/*
 * Builds the objects that a vehicle meets on the road: triggers, a ramp to drive up and bumps with
 * their barriers. PlaceThings makes one parent, adds the finish and then hands the plan's things
 * one by one to Place, which picks a builder by kind. A builder takes its size and its object from
 * the PieceSite, then adds a mesh, a collider and the components that act on contact.
 */
#include "content/levels/track_pieces.h"

#include "content/layers.h"
#include "content/levels/hazards.h"
#include "content/models/furniture_models.h"
#include "content/race/race_effects.h"
#include "engine/render/mesh_renderer.h"
#include "game/race/bump_barrier.h"
#include "game/race/bump_identifier.h"
#include "game/race/finish_line.h"
#include "game/vehicle/speed_block.h"
#include "game/vehicle/wheel.h"

namespace content {
namespace {

using Kind = Thing::Kind;

void AddFinish(engine::SceneObject& parent, const Track& track) {
    // The finish is not among the plan's things, so one is made up at the end of the track to give
    // PieceSite a place.
    const Thing line{.at = track.Length()};
    const float width = track.WidthAt(line.at);
    engine::SceneObject& finish = PieceSite{parent, track, line}.Add("Finish", layers::kTriggers);
    finish.tag = "Ending";
    finish.Add<FinishLine>();
    engine::AddMesh(finish, FinishArchMesh(width));
    // It is 4 wider than the road and 60 high, so that a vehicle in mid-air or at the very edge
    // still crosses it.
    AddStandingBox(finish, {width + 4.0f, 60.0f, 3.0f}).SetTrigger(true);
}

void AddBoostPad(const PieceSite& site) {
    const glm::vec3 size = site.Size({5.0f, 1.2f, 10.0f});
    engine::SceneObject& pad = site.Add("Boost pad", layers::kTriggers);
    pad.tag = "Boost";
    // The mesh is draped in relation to the pad's transform, so the pad has to exist first.
    const auto mesh = site.Draped(BoostPadMesh(size.x, size.z), pad.GetTransform());
    engine::AddMesh(pad, mesh, engine::Material::Make(engine::Shader::Unlit)).castsShadows = false;
    AddStandingBox(pad, size).SetTrigger(true);

    SoundOnEntry(pad, Sound::Boost);
    auto& modifier = pad.Add<SpeedModifier>();
    modifier.speedBuffChargeRate = 3.0f;
    modifier.maxBuffFromThisBooster = 0.36f;
}

void AddRamp(const PieceSite& site) {
    const glm::vec3 size = site.Size({8.0f, 1.8f, 10.0f});
    engine::SceneObject& ramp = site.Add("Ramp", layers::kGround);
    engine::AddMesh(ramp, RampMesh(size));

    // A slab whose top is the slope. It begins under the road, so that wheels meet no edge.
    constexpr float kThickness = 3.0f;
    constexpr float kBuried = 3.0f;
    const glm::vec3 rise(0.0f, size.y, size.z);
    const float length = glm::length(rise) + kBuried;
    // The child sits at the top edge of the ramp and looks up the slope, so the slab only has to
    // run back from it. With a size of 8 by 1.8 by 10 the slope is 10.16 long and the slab 13.16,
    // which puts its lower end about 0.53 under the road.
    engine::SceneObject& slope = ramp.AddChild("Slope", {0.0f, size.y, size.z / 2});
    slope.GetTransform().SetLocalRotation(engine::LookRotation(rise));
    auto& slab = slope.Add<engine::BoxCollider>();
    slab.SetSize({size.x, kThickness, length});
    slab.SetCentre({0.0f, -kThickness / 2, -length / 2});
    slab.friction = 0.0f;
}

/// Two gentle slopes that meet in a ridge across the road, and begin a little below it.
std::shared_ptr<engine::Mesh> Ridge(glm::vec3 size) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (const float along : {-0.5f, 0.0f, 0.5f}) {
        for (const float across : {-0.5f, 0.5f}) {
            // The vertices go in left and right pairs from back to front. The ends lie 0.15 of the
            // height below the road, so that there is no step where the slope begins.
            mesh->positions.push_back(size * glm::vec3(across, along == 0.0f ? 1.0f : -0.15f, along));
        }
    }
    mesh->indices = {0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3};
    return mesh;
}

// A bump is two objects: one to drive over and one that stands in the way. Both are given the same
// wheel level and must keep it in common. The collider of a large bump, 0.8 by 2.6, is 0.48 high
// and 6.24 long, a slope of about 10 degrees.
void AddBump(const PieceSite& site, WheelLevel level) {
    const bool large = level == WheelLevel::Large;
    const glm::vec3 size =
        site.Size({site.track.WidthAt(site.thing.at), large ? 0.8f : 0.55f, large ? 2.6f : 1.8f});
    engine::SceneObject& bump = site.Add("Bump", layers::kGround);
    bump.tag = "Bump";
    engine::AddMesh(bump, BumpMesh(large ? BumpSize::Large : BumpSize::Medium, size));
    // Lower and longer than it looks, so that small rear wheels are dragged over and a fast vehicle only
    // hops.
    bump.Add<engine::MeshCollider>().SetMesh(Ridge(size * glm::vec3(1.2f, 0.6f, 2.4f)));
    bump.Add<BumpIdentifier>().minimumWheelLevel = level;

    engine::SceneObject& barrier = site.Add("Bump barrier", layers::kDefault);
    AddStandingBox(barrier, {size.x, 3.0f, size.z});
    barrier.Add<BumpBarrier>().minimumWheelLevel = level;
}

void Place(const PieceSite& site) {
    switch (site.thing.kind) {
        case Kind::Barrels: return AddBarrels(site);
        case Kind::Block: return AddConcreteBlock(site);
        case Kind::Barricade: return AddBarricade(site);
        case Kind::Sweeper: return AddSweeper(site);
        case Kind::Crusher: return AddCrusher(site);
        case Kind::DamageZone: return AddDamageZone(site);
        case Kind::Boost: return AddBoostPad(site);
        case Kind::Ramp: return AddRamp(site);
        case Kind::MediumBump: return AddBump(site, WheelLevel::Medium);
        case Kind::LargeBump: return AddBump(site, WheelLevel::Large);
        default: return;  // Water is part of the road; zombies, props and the dead end are placed apart.
    }
}

}  // namespace

void PlaceThings(const LevelPlan& plan, const Track& track) {
    engine::SceneObject& pieces = engine::CreateObject("Track pieces");
    AddFinish(pieces, track);
    for (const Thing& thing : plan.things) Place({pieces, track, thing});
}

}  // namespace content
