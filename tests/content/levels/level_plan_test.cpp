#include "content/levels/level_plan.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/layers.h"
#include "content/levels/course.h"
#include "content/levels/hazards.h"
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

namespace {

/// The widest vehicle that the play-through brings to any level, measured across its parts.
constexpr float kWidestVehicle = 3.0f;
/// What a way round must leave to either side of it.
constexpr float kLeeway = 1.0f;

/// Of the ground that a hazard hurts on, across the road and along it.
struct Span {
    float low = 0.0f;
    float high = 0.0f;
};

struct Footprint {
    Span across;
    Span along;
};

/// Where a hazard can hurt, at the moment that leaves the widest way round it. None for what does not hurt.
std::vector<Footprint> FootprintsOf(const content::Thing& thing) {
    using Kind = content::Thing::Kind;
    const auto at = [&](float across, float along) {
        return Footprint{{thing.offset - across / 2, thing.offset + across / 2},
                         {thing.at - along / 2, thing.at + along / 2}};
    };
    switch (thing.kind) {
        case Kind::Barrels: {
            int rows = 0;
            for (int placed = 0; placed < thing.count; placed += ++rows) {
            }
            constexpr float kGap = 1.15f;
            constexpr float kDiameter = 1.04f;
            return {at(float(std::min(rows, thing.count) - 1) * kGap + kDiameter,
                       float(rows) * kGap + kDiameter)};
        }
        case Kind::Block: return {at(thing.width > 0 ? thing.width : 5.0f, 2.0f)};
        case Kind::Barricade: return {at(thing.width > 0 ? thing.width : 6.0f, 1.2f)};
        case Kind::DamageZone:
            return {at(thing.width > 0 ? thing.width : 8.0f, thing.length > 0 ? thing.length : 16.0f)};
        // When its arm lies along the road, only the post is in the way.
        case Kind::Sweeper: return {at(1.4f, thing.width > 0 ? thing.width : 10.0f)};
        case Kind::Crusher: {
            // At either end of its swing.
            constexpr float kSize = 4.0f;
            const float swing = std::max((thing.width > 0 ? thing.width : 14.0f) - kSize, 0.0f) / 2;
            Footprint one = at(kSize, kSize), other = one;
            one.across = {one.across.low - swing, one.across.high - swing};
            other.across = {other.across.low + swing, other.across.high + swing};
            return {one, other};
        }
        default: return {};
    }
}

/// The widest gap, wall to wall, that the hazards in the way at one place leave, given one choice of moment
/// for each moving one.
float WidestGap(float roadWidth, std::vector<Span> blocked) {
    std::ranges::sort(blocked, {}, &Span::low);
    float widest = 0.0f;
    float from = -roadWidth / 2;
    for (const Span& span : blocked) {
        widest = std::max(widest, span.low - from);
        from = std::max(from, span.high);
    }
    return std::max(widest, roadWidth / 2 - from);
}

}  // namespace

/// Every hazard, with whatever lies beside it, leaves a way round that is wider than the vehicle by a unit on
/// either side. A sweeper or a crusher leaves it at the right moment.
TEST(Course, EveryHazardLeavesAWayRoundWiderThanTheVehicle) {
    const auto plans = content::LoadLevelPlans(engine::DefaultAssetFolder());
    for (std::size_t level = 0; level < plans.size(); ++level) {
        const content::LevelPlan& plan = plans[level];
        const Track track(plan);
        for (const content::Thing& thing : plan.things) {
            for (const Footprint& own : FootprintsOf(thing)) {
                // What else stands there: the first moment of each moving thing will do, as they are not
                // timed against each other.
                std::vector<Span> blocked{own.across};
                for (const content::Thing& other : plan.things) {
                    if (&other == &thing) continue;
                    const auto others = FootprintsOf(other);
                    if (others.empty()) continue;
                    const Span along = others.front().along;
                    if (along.high > own.along.low && along.low < own.along.high)
                        blocked.push_back(others.front().across);
                }
                float road = track.WidthAt(own.along.low);
                for (float along = own.along.low; along <= own.along.high; along += 1.0f)
                    road = std::min(road, track.WidthAt(along));
                SCOPED_TRACE(testing::Message() << "level " << level + 1 << ", at " << thing.at);
                EXPECT_GE(WidestGap(road, blocked), kWidestVehicle + 2 * kLeeway);
            }
        }
    }
}

/// Half a second on a damage zone, three bites, costs at most a quarter of the health of the weakest vehicle
/// that the play-through brings to the level. The race tests check a bite on the real engine.
TEST(Course, HalfASecondOnADamageZoneCostsAtMostAQuarterOfTheVehicleThatComesThere) {
    // Measured over many seeds, with and without a person's limits.
    constexpr float kWeakestVehicle[] = {150, 150, 200, 200, 250, 250, 560, 630, 630, 690, 740};
    const auto plans = content::LoadLevelPlans(engine::DefaultAssetFolder());
    for (std::size_t level = 0; level < plans.size() && level < std::size(kWeakestVehicle); ++level) {
        const bool hasZone = std::ranges::any_of(plans[level].things, [](const content::Thing& thing) {
            return thing.kind == content::Thing::Kind::DamageZone;
        });
        if (!hasZone) continue;
        SCOPED_TRACE(testing::Message() << "level " << level + 1);
        const int bites = int(0.5f / content::kSecondsBetweenDamageZoneBites) + 1;
        EXPECT_LE(float(bites) * content::kDamageZoneBite * plans[level].harm,
                  0.25f * kWeakestVehicle[level]);
    }
}
