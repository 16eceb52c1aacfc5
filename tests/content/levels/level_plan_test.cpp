#include "content/levels/level_plan.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/layers.h"
#include "content/levels/course.h"
#include "content/levels/props.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace {

using content::Track;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kSoundLevel = R"({
    "setting": "town",
    "points": [{"x": 0, "y": 0, "z": 0, "width": 16}, {"x": 0, "y": 0, "z": 50, "width": 16},
               {"x": 10, "y": 2, "z": 100, "width": 16}],
    "things": [{"kind": "zombies", "at": 60, "count": 3}]})";

TEST(LevelPlan, BadFileIsRefusedByNameAndField) {
    const struct {
        const char* where;
        nlohmann::json value;
        const char* message;
    } cases[] = {
        {"/setting", "moon", "setting: must be one of: meadow, canyon, town"},
        {"/points", 3, "points: must be a list"},
        {"/points/0/z", 5, "points[0]: must be at the origin"},
        {"/points/1/x", 5, "points[1]: must lie straight ahead"},
        {"/points/2/width", 1e99, "points[2].width: must be a number from 12 to 40"},
        {"/points/2/y", 15, "points: the road is too steep"},
        {"/points/2/z", 25, "points: the road bends too sharply"},
        {"/things/0", {{"at", 60}}, "things[0].kind: is missing"},
        {"/things/0/at", 500, "things[0].at: must be a number"},
        {"/things/0/offset", -9, "things[0].offset: must be a number from -8 to 8"},
        {"/things/0/count", 2.5, "things[0].count: must be a whole number"},
        {"/things/0/ofset", 1, "things[0].ofset: is unknown"},
    };
    EXPECT_EQ(content::ParseLevelPlan(kSoundLevel, "x.json").things.at(0).count, 3);
    for (const auto& c : cases) {
        nlohmann::json level = nlohmann::json::parse(kSoundLevel);
        level[nlohmann::json::json_pointer(c.where)] = c.value;
        EXPECT_THAT([&] { content::ParseLevelPlan(level.dump(), "x.json"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::string("x.json: ") + c.message)));
    }
    EXPECT_THAT([] { content::ParseLevelPlan("{", "x.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("x.json: ")));
}

TEST(Course, EveryLevelHasGroundWallsAndAWalkwayAllAlong) {
    for (const content::LevelPlan& plan : content::LoadLevelPlans(engine::DefaultAssetFolder())) {
        test::TestEngine game;
        const Track track(plan);
        engine::Build([&] { content::BuildCourse(plan, track); });
        for (int step = 0; float(step) * 37 < track.Length() + Track::kRunOff - 5; ++step) {
            SCOPED_TRACE(fmt::format("level {} at {}", plan.seed, step * 37));
            const Track::Section section = track.SectionAt(float(step) * 37);
            const glm::vec3 right = section.rotation * engine::kRight;
            for (const glm::vec3& direction : {-engine::kUp, right, -right}) {
                const auto hit =
                    engine::physics::CastRay({section.At(0, section.halfWidth), direction}, 50.0f,
                                             ~engine::LayerMask::Of({content::layers::kWater}));
                ASSERT_TRUE(hit);
                EXPECT_NEAR(hit->distance, section.halfWidth, 0.15f);
            }
            EXPECT_TRUE(engine::NearestNavPoint(section.At(3), 0.5f));
        }
    }
}

}  // namespace

TEST(Signboard, WarnsOfTheNextObstacleAndOfWhatAJumpLandsOn) {
    using Kind = content::Thing::Kind;
    using content::RoadSign;
    content::LevelPlan plan = content::ParseLevelPlan(kSoundLevel, "x.json");
    plan.things = {{.kind = Kind::Water, .at = 40},      {.kind = Kind::Ramp, .at = 100},
                   {.kind = Kind::Ramp, .at = 200},      {.kind = Kind::DamageZone, .at = 216},
                   {.kind = Kind::Boost, .at = 290},     {.kind = Kind::Ramp, .at = 300},
                   {.kind = Kind::Barricade, .at = 308}, {.kind = Kind::Block, .at = 350}};
    const Track track(plan);
    const struct {
        float at;
        RoadSign sign;
    } cases[] = {
        {25, RoadSign::Water},    // The nearest first.
        {60, RoadSign::Jump},     // Nothing dangerous where it lands.
        {150, RoadSign::Danger},  // Spikes behind the crest.
        {260, RoadSign::Danger},  // Over a boost pad, which is no obstacle, to a barricade behind a ramp.
        {320, RoadSign::Danger},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(content::SignAt(c.at, plan, track), c.sign);
    }
}

/// A block or a barricade either reaches the wall or leaves room beside it: a narrow gap is a pocket that
/// catches a vehicle sliding along the wall.
TEST(Course, NoSolidObstacleLeavesAPocketByTheWall) {
    using Kind = content::Thing::Kind;
    for (const content::LevelPlan& plan : content::LoadLevelPlans(engine::DefaultAssetFolder())) {
        const Track track(plan);
        for (const content::Thing& thing : plan.things) {
            if (thing.kind != Kind::Block && thing.kind != Kind::Barricade) continue;
            const float width = thing.width > 0 ? thing.width : (thing.kind == Kind::Block ? 5.0f : 6.0f);
            const float half = track.WidthAt(thing.at) / 2;
            for (const float gap : {half + thing.offset - width / 2, half - thing.offset - width / 2}) {
                SCOPED_TRACE(testing::Message() << "at " << thing.at << ", gap " << gap);
                EXPECT_TRUE(gap < 0.2f || gap > 2.5f);
            }
        }
    }
}
