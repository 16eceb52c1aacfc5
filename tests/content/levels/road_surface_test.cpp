/*
 * Builds a straight course in each of three landscapes and checks the vertices of the meshes that
 * come out of it. Both tests run one frame after the course is built, then gather vertices by the
 * name of their object, and by colour where paint has to be told from the rest of the surface. One
 * compares the heights of paint and water at a ford, and the other measures how far the walls
 * stand from the middle of the road. The road runs along z with its middle at x = 0, so x measures
 * across it and z along it.
 */
#include <gtest/gtest.h>

#include "content/levels/course.h"
#include "content/levels/landscape.h"
#include "content/levels/track.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "scenes/single_scene.h"
#include "support/test_engine.h"

namespace {

using content::Landscape;
using content::Thing;

/// The positions of the vertices of every mesh on objects of this name, in the world.
std::vector<glm::vec3> Vertices(std::string_view name, const std::function<bool(engine::Color32)>& keep) {
    std::vector<glm::vec3> found;
    for (const auto& renderer : engine::FindAll<engine::MeshRenderer>()) {
        if (renderer->Owner().name != name) continue;
        const engine::Mesh& mesh = *renderer->mesh;
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            // Colours are read at the index of the position, so a mesh found by this name needs a
            // colour for every vertex.
            if (keep(mesh.colors[i]))
                found.push_back(renderer->GetTransform().PointToWorld(mesh.positions[i]));
        }
    }
    return found;
}

TEST(RoadSurface, NoMarkingShowsThroughTheWaterOfAFord) {
    for (const Landscape landscape : {Landscape::Meadow, Landscape::Canyon, Landscape::Town}) {
        const content::LevelPlan plan{.landscape = landscape,
                                      .points = {{{0, 0, 0}, 16}, {{0, 0, 100}, 16}, {{0, 0, 200}, 16}},
                                      .things = {{.kind = Thing::Kind::Water, .at = 100, .length = 40}}};
        test::TestEngine game(
            test::SingleScene([plan] { content::BuildCourse(plan, content::Track(plan)); }));
        game.Step();

        const content::LandscapeStyle& style = content::StyleOf(landscape);
        // The colours of the style go through the same type as those of the vertices, so that they
        // can be compared for equality. Paint in a colour that is not listed here would drop out
        // of the check.
        const std::array paint = {engine::Color32::From(style.centreLine), engine::Color32::From(style.kerb),
                                  engine::Color32::From(content::palette::kCream)};
        const auto markings = Vertices(
            "Road", [&](engine::Color32 color) { return std::ranges::find(paint, color) != paint.end(); });
        const auto water = Vertices("River", [](engine::Color32) { return true; });
        // Without this check and the next, a renamed object or a changed colour would leave
        // nothing to compare, and the count of zero below would pass.
        ASSERT_FALSE(water.empty());
        ASSERT_GT(markings.size(), 100u);
        int drowned = 0;
        for (const glm::vec3& mark : markings) {
            // The water is level across the road, so its nearest corners along the road tell its height.
            const bool under = std::ranges::any_of(water, [&](const glm::vec3& corner) {
                // A mark at z = 100 and y = 0.02 is under a corner at z = 101.5 and y = 0.05, but
                // a corner at z = 103 is too far along the road to count.
                return std::abs(corner.z - mark.z) < 2.0f && corner.y > mark.y;
            });
            drowned += under;
        }
        EXPECT_EQ(drowned, 0) << "in setting " << int(landscape);
    }
}

TEST(RoadSurface, NoWallStandsOnTheRoad) {
    // The vehicle meets a flat collider at the road's edge, and would seem to drive into anything nearer.
    for (const Landscape landscape : {Landscape::Meadow, Landscape::Canyon, Landscape::Town}) {
        constexpr float kHalfWidth = 8.0f;
        const content::LevelPlan plan{
            .landscape = landscape,
            .points = {
                {{0, 0, 0}, 2 * kHalfWidth}, {{0, 0, 100}, 2 * kHalfWidth}, {{0, 0, 200}, 2 * kHalfWidth}}};
        test::TestEngine game(
            test::SingleScene([plan] { content::BuildCourse(plan, content::Track(plan)); }));
        game.Step();
        const auto walls = Vertices("Road walls", [](engine::Color32) { return true; });
        ASSERT_GT(walls.size(), 1000u);
        // The edges of the road are at x = 8 and x = -8. The small allowance forgives rounding in
        // corners that stand right on the edge: 7.9995 passes, while 7.99 is counted as on the
        // road.
        const auto onRoad = std::ranges::count_if(
            walls, [&](const glm::vec3& corner) { return std::abs(corner.x) < kHalfWidth - 1e-3f; });
        EXPECT_EQ(onRoad, 0) << "in setting " << int(landscape);
    }
}

}  // namespace
