/*
 * Scatters models along both sides of the track, from tables of rows that give spacing, distance
 * from the road, turn and size. AddScenery takes the landscape's rows in order and has one
 * Gardener plant each of them, left side first, then right. The Gardener draws places and sizes
 * from a single random sequence and asks the terrain whether a place is clear of road and river.
 * Places once taken stay taken for later rows, so the order of the rows decides both what finds
 * room and which random numbers each row gets.
 */
#include "content/levels/scenery.h"

#include "content/models/scenery_models.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

/// How one kind of thing is spread along each side of the road.
struct Planting {
    // Refers into a shared set of models, so a row may be used only while something holds that
    // set, as Plantings does.
    const SceneryModels& models;
    float gap;  ///< The mean distance along the track from one to the next.
    /// From the edge of the road to the thing's own edge.
    float nearest;
    // A negative distance puts the thing's near edge over the road, as with the lamps at -1.2.
    float farthest;
    /// Degrees by which it may turn from facing the road. A row with no play is also evenly spaced.
    float play = 180.0f;
    // 1.3 gives sizes from 0.7 to 1.3. Keep it below 2, or the scale could fall to zero.
    float largest = 1.0f;  ///< Scale; the smallest is as far below 1.
    // Above zero, the thing hangs this far over the road, times its scale, and needs no free
    // place. Clouds at 30 with scales from 0.7 to 1.3 hang 21 to 39 up.
    float altitude = 0.0f;
};

/// The rows of a landscape, with the models that they refer to.
struct Plantings {
    // Untyped because each landscape has its own struct of models; the shared pointer still
    // destroys the right type.
    std::shared_ptr<const void> models;
    std::vector<Planting> rows;
};

/// Large things come first, so that they find room.
Plantings PlantingsOf(Landscape landscape) {
    switch (landscape) {
        case Landscape::Meadow: {
            const auto models = MeadowModels();
            const MeadowScenery& meadow = *models;
            return {models,
                    {{meadow.windmills, 240, 8, 22, 50, 1.1f},
                     {meadow.barns, 170, 5, 16, 25},
                     {meadow.hay, 70, 3, 14, 180, 1.15f},
                     {meadow.fences, 45, 2, 4, 8},
                     {meadow.trees, 16, 2.5f, 12, 180, 1.3f},
                     {meadow.trees, 11, 12, 60, 180, 1.4f},
                     {meadow.bushes, 20, 1.2f, 9, 180, 1.3f},
                     {meadow.flowers, 13, 1.2f, 6, 180, 1.3f},
                     {meadow.clouds, 75, 0, 60, 180, 1.3f, 30}}};
        }
        case Landscape::Canyon: {
            const auto models = CanyonModels();
            const CanyonScenery& canyon = *models;
            return {models,
                    {{canyon.waterTowers, 260, 4, 10},
                     {canyon.mesas, 42, 7, 26, 180, 1.2f},
                     {canyon.mesas, 60, 40, 70, 180, 1.4f},
                     {canyon.wrecks, 95, 2, 6, 70},
                     {canyon.rocks, 22, 2, 20, 180, 1.5f},
                     {canyon.cacti, 18, 2, 14, 180, 1.3f},
                     {canyon.scrub, 16, 1.8f, 10, 180, 1.3f}}};
        }
        case Landscape::Town: break;
    }
    // The town leaves the switch to get here, so every path returns some rows.
    const auto models = TownModels();
    const TownScenery& town = *models;
    return {models,
            {{town.lamps, 30, -1.2f, -1.2f, 0},
             {town.shops, 75, 4, 4, 2},
             {town.flats, 16, 4, 5, 0, 1.1f},
             {town.flats, 26, 22, 34, 3, 1.3f},
             {town.trees, 34, 1.3f, 1.8f},
             {town.clutter, 38, 1.2f, 2, 10},
             {town.barriers, 90, 1.2f, 2, 15}}};
}

class Gardener {
public:
    Gardener(engine::SceneObject& parent, const Track& track, const Terrain& terrain, int seed)
        : parent(parent), track(track), terrain(terrain), random(seed) {}

    void PlantRow(const Planting& planting, float side) {
        constexpr float kBehindStart = 40.0f;
        constexpr float kBeyondEnd = 90.0f;
        const int count =
            engine::CeilToInt((kBehindStart + track.Length() + Track::kRunOff + kBeyondEnd) / planting.gap);
        for (int i = 0; i < count; ++i) {
            // With play, each thing falls at random within its own stretch of one gap: for gap 16,
            // i = 3 and stray 0.5 it stands at 3.5 * 16 - 40 = 16. Without play, the two sides are
            // shifted a quarter gap in opposite directions, so lamps 30 apart alternate across the
            // road every 15.
            const float stray = planting.play > 0.0f ? random.Value() : side / 4;
            Plant(planting, (float(i) + stray) * planting.gap - kBehindStart, side);
        }
    }

private:
    struct Plot {
        glm::vec3 centre;
        float radius;
    };

    // Makes every random draw before the place is claimed, so a refused thing uses up the same
    // draws as a planted one and the things after it don't change.
    void Plant(const Planting& planting, float distance, float side) {
        const SceneryModel& model =
            planting.models[random.Range(0, static_cast<int>(planting.models.size()))];
        const float scale = random.Range(2.0f - planting.largest, planting.largest);
        // Measured to the middle of the thing; adding the scaled radius keeps its near edge within
        // the row's limits.
        const float clearance = random.Range(planting.nearest, planting.farthest) + model.radius * scale;
        const float turn = random.Range(-planting.play, planting.play);

        const Track::Section section = track.SectionAt(distance);
        Plot plot{engine::Flattened(section.At(side * (section.halfWidth + clearance))),
                  model.radius * scale};
        const bool floats = planting.altitude > 0.0f;
        if (!floats && !Claim(plot, clearance)) return;

        const glm::vec3 toRoad = engine::Flattened(section.centre - plot.centre);
        // Claim and the direction to the road work on the flat map, so the height is filled in
        // only now.
        plot.centre.y = floats ? section.centre.y + planting.altitude * scale : LowestGroundIn(plot);
        engine::SceneObject& object = parent.AddChild("Scenery", plot.centre);
        object.GetTransform().SetLocalRotation(engine::LookRotation(toRoad) * engine::FromEuler(0, turn, 0));
        object.GetTransform().SetLocalScale(scale);
        Show(object, model, floats, clearance - plot.radius);
    }

    // Takes the plot if it is free and records it; a refused plot leaves no trace and is not tried
    // elsewhere.
    bool Claim(const Plot& plot, float clearance) {
        // The workshop stands to the left of the build place; the camera looks at it from far to the right.
        const float yard = plot.centre.x < 0.0f ? Track::kYardRadius * 0.7f : Track::kYardRadius * 1.6f;
        // Measures from the world's origin, where the yard lies.
        if (glm::length(plot.centre) < yard + plot.radius) return false;

        const Terrain::Bearing bearing = terrain.BearingOf(plot.centre);
        // BearingOf finds the closest road anywhere on the track. A thing meant to stand 20 from
        // its own stretch is refused if some road turns out to be less than 16 away; the slack
        // allows for the road's curve.
        const bool nearsAnotherBend = bearing.clearance < clearance * 0.8f;
        if (nearsAnotherBend || terrain.IsRiver(bearing)) return false;

        // Few things fill the circle around them.
        constexpr float kSnugness = 0.75f;
        const auto overlaps = [&](const Plot& other) {
            // Two plots of radius 2 may stand as close as 3 apart, though their circles overlap.
            return glm::distance(plot.centre, other.centre) < (plot.radius + other.radius) * kSnugness;
        };
        if (std::ranges::any_of(taken, overlaps)) return false;
        taken.push_back(plot);
        return true;
    }

    // A wide thing on a slope is set at the lowest of five heights, so that its downhill side
    // doesn't hang in the air.
    float LowestGroundIn(const Plot& plot) const {
        constexpr float kSmall = 4.0f;
        float lowest = terrain.HeightAt(plot.centre);
        if (plot.radius < kSmall) return lowest;
        for (const glm::vec3& way : {engine::kRight, -engine::kRight, engine::kForward, -engine::kForward}) {
            lowest = std::min(lowest, terrain.HeightAt(plot.centre + way * plot.radius * 0.6f));
        }
        return lowest;
    }

    void Show(engine::SceneObject& object, const SceneryModel& model, bool floats, float fromRoad) const {
        constexpr float kShadowReach = 14.0f;
        constexpr float kSightPerUnitOfSize = 70.0f;
        engine::MeshRenderer& renderer = engine::AddMesh(object, model.mesh, floats ? glow : matt);
        renderer.castsShadows = !floats && fromRoad < kShadowReach;
        // Uses the model's unscaled radius: 3 is seen from 210 away, and anything of radius 1 or
        // less from 70.
        renderer.drawDistance = kSightPerUnitOfSize * std::max(model.radius, 1.0f);
        if (!model.glow) return;
        engine::MeshRenderer& lights = engine::AddMesh(object, model.glow, glow);
        lights.castsShadows = false;
        lights.drawDistance = renderer.drawDistance;
    }

    engine::SceneObject& parent;
    const Track& track;
    const Terrain& terrain;
    engine::RandomSource random;
    // Shared by all rows and both sides; floating things are not in it.
    std::vector<Plot> taken;
    std::shared_ptr<engine::Material> matt = GroundMaterial();
    std::shared_ptr<engine::Material> glow = engine::Material::Make(engine::Shader::Unlit);
};

}  // namespace

void AddScenery(engine::SceneObject& parent, const LevelPlan& plan, const Track& track,
                const Terrain& terrain) {
    Gardener gardener(parent, track, terrain, plan.seed);
    // Must outlive the loop, since the rows refer to the models it holds.
    const Plantings plantings = PlantingsOf(plan.landscape);
    for (const Planting& planting : plantings.rows) {
        for (const float side : {-1.0f, 1.0f}) gardener.PlantRow(planting, side);
    }
}

}  // namespace content
