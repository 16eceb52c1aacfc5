/*
 * Builds the unseen shapes that a vehicle and zombies meet along the road. Sweep turns an outline
 * across the road into one long mesh, which serves for the ground, the side walls and the surface
 * for walking. Boxes posed on a single section close both ends of the road and fill the fords.
 */
#include "content/layers.h"
#include "content/levels/road.h"
#include "content/race/race_effects.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

constexpr float kGroundSliceLength = 2.0f;
constexpr float kWallSliceLength = 4.0f;
constexpr float kWallHeight = 60.0f;
/// The ground and the walls reach this far past each other, so that nothing slips through the joint.
constexpr float kOverlap = 2.0f;

using Outline = std::function<std::vector<glm::vec3>(const Track::Section&)>;

/// One welded mesh along the whole road. It faces whoever sees the outline run from left to right.
std::shared_ptr<engine::Mesh> Sweep(const Track& track, float sliceLength, const Outline& outline) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Rounds up, so that the mesh covers the road from the lead-in to the end of the run-off. A
    // stretch of 101 in slices of 2 takes 51 slices and 52 rows, and ends 1 past it.
    const int slices = engine::CeilToInt((Track::kLeadIn + track.Length() + Track::kRunOff) / sliceLength);
    for (int slice = 0; slice <= slices; ++slice) {
        const auto row = outline(track.SectionAt(float(slice) * sliceLength - Track::kLeadIn));
        const auto size = static_cast<std::uint32_t>(row.size());
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        mesh->positions.insert(mesh->positions.end(), row.begin(), row.end());
        // The first row has nothing behind it to join. Later rows share the points of the row
        // before: with three points a row, the second starts with triangles 0, 3, 4 and 0, 4, 1.
        // The outline must give the same number of points for all sections, or `near` would land
        // in the wrong row.
        for (std::uint32_t far = first; slice > 0 && far + 1 < first + size; ++far) {
            const std::uint32_t near = far - size;
            mesh->indices.insert(mesh->indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
    mesh->ShrinkToFit();
    return mesh;
}

template <class Shape>
Shape& AddCollider(engine::SceneObject& parent, std::string name, int layer) {
    engine::SceneObject& object = parent.AddChild(std::move(name));
    object.SetLayer(layer);
    return object.Add<Shape>();
}

// The box is centred on the road, so half its height lies below the surface.
engine::BoxCollider& AddBoxAcross(engine::SceneObject& parent, std::string name, int layer,
                                  const Track::Section& section, float height, float length) {
    auto& box = AddCollider<engine::BoxCollider>(parent, std::move(name), layer);
    box.GetTransform().SetPose(section.centre, section.rotation);
    box.SetSize({2 * (section.halfWidth + kOverlap), height, length});
    return box;
}

void AddGround(engine::SceneObject& parent, const Track& track) {
    auto& ground = AddCollider<engine::MeshCollider>(parent, "Ground", layers::kGround);
    ground.SetMesh(Sweep(track, kGroundSliceLength, [](const Track::Section& section) {
        const float reach = section.halfWidth + kOverlap;
        return std::vector{section.At(-reach), section.At(0), section.At(reach)};
    }));
    // Zombies get a surface that stops at the walls, without the overlap of the ground, and in
    // slices twice as long.
    ground.Owner().Add<engine::NavSurface>().Add(*Sweep(track, kWallSliceLength, [](const auto& section) {
        return std::vector{section.At(-section.halfWidth), section.At(section.halfWidth)};
    }));
}

void AddWalls(engine::SceneObject& parent, const Track& track) {
    for (const float side : {-1.0f, 1.0f}) {
        auto& wall = AddCollider<engine::MeshCollider>(parent, "Wall", layers::kWall);
        wall.friction = 0.0f;
        wall.SetMesh(Sweep(track, kWallSliceLength, [side](const Track::Section& section) {
            const glm::vec3 foot = section.At(side * section.halfWidth, -kOverlap);
            const glm::vec3 top = section.At(side * section.halfWidth, kWallHeight);
            // The order of the points decides which way the faces look. It is swapped on the left
            // so that both walls face the road.
            return side < 0.0f ? std::vector{top, foot} : std::vector{foot, top};
        }));
    }
    // Twice the wall height, because half of the box is underground: 60 remain above the road, as
    // at the sides.
    for (const float distance : {-Track::kLeadIn, track.Length() + Track::kRunOff}) {
        AddBoxAcross(parent, "End wall", layers::kWall, track.SectionAt(distance), 2 * kWallHeight,
                     2 * kOverlap);
    }
}

/// One box for the whole ford, since a wheel that leaves any water counts as dry: fords must be fairly
/// straight and level.
void AddWater(engine::SceneObject& parent, const Track& track, const Track::Ford& ford) {
    Track::Section middle = track.SectionAt((ford.from + ford.to) / 2);
    // Changes a copy of the section, not the track. On a road 16 wide the box becomes 2 * (16 + 2)
    // = 36 across, which leaves room for a slight bend.
    middle.halfWidth *= 2.0f;
    // The length leaves out half a bank at either end of the ford.
    auto& water = AddBoxAcross(parent, "Water", layers::kWater, middle, 2 * Track::Ford::kDepth,
                               ford.to - ford.from - Track::Ford::kBankLength);
    water.SetTrigger(true);
    water.Owner().tag = "Water";
    SoundOnEntry(water.Owner(), Sound::Splash);
}

}  // namespace

void AddRoadColliders(engine::SceneObject& parent, const Track& track) {
    AddGround(parent, track);
    AddWalls(parent, track);
    for (const Track::Ford& ford : track.Fords()) AddWater(parent, track, ford);
}

}  // namespace content
