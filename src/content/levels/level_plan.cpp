/*
 * Reads level files into plans and refuses those that cannot be built. ReadPlan takes the points
 * first, builds a Track from them and checks its shape, because the limits for the things depend
 * on the length and width of that track. ParseLevelPlan puts the file name before whatever went
 * wrong, and LoadLevelPlans calls it for one numbered file after another.
 */
#include "content/levels/level_plan.h"

#include <stdexcept>

#include <fmt/format.h>

#include "content/json_field.h"
#include "content/levels/track.h"
#include "engine/storage/files.h"

namespace content {
namespace {

using Json = nlohmann::json;
using Kind = Thing::Kind;

constexpr std::pair<std::string_view, Landscape> kLandscapes[] = {
    {"meadow", Landscape::Meadow}, {"canyon", Landscape::Canyon}, {"town", Landscape::Town}};

// The words a level file may use. A new kind needs a row here before a file can name it.
constexpr std::pair<std::string_view, Kind> kKinds[] = {
    {"zombies", Kind::Zombies},
    {"barrels", Kind::Barrels},
    {"block", Kind::Block},
    {"barricade", Kind::Barricade},
    {"sweeper", Kind::Sweeper},
    {"crusher", Kind::Crusher},
    {"damage zone", Kind::DamageZone},
    {"boost", Kind::Boost},
    {"ramp", Kind::Ramp},
    {"medium bump", Kind::MediumBump},
    {"large bump", Kind::LargeBump},
    {"water", Kind::Water},
    {"dead end", Kind::DeadEnd},
    {"dominoes", Kind::Dominoes},
    {"crates", Kind::Crates},
    {"cones", Kind::Cones},
    {"signboard", Kind::Signboard},
};

constexpr float kNarrowest = 12.0f;  ///< The widest vehicle just fits.
constexpr float kWidest = 40.0f;
constexpr float kFarthest = 3000.0f;
constexpr float kLongest = 5000.0f;
constexpr float kShortestLeg = 20.0f;
constexpr float kSteepestSlope = 0.25f;
constexpr float kTightestRadius = 45.0f;

TrackPoint ReadPoint(const Field& field) {
    field.ExpectOnly({"x", "y", "z", "width"});
    return {{field["x"].Number(-kFarthest, kFarthest), field["y"].Number(-kFarthest, kFarthest),
             field["z"].Number(-kFarthest, kFarthest)},
            field["width"].Number(kNarrowest, kWidest)};
}

std::vector<TrackPoint> ReadPoints(const Field& list) {
    std::vector<TrackPoint> points;
    float length = 0.0f;
    for (const Field& field : list.Items(2, 100)) {
        // A copy, so it does not depend on where the growing list keeps its points.
        const glm::vec3 position = points.emplace_back(ReadPoint(field)).position;
        if (points.size() == 1) {
            if (position != glm::vec3()) field.Refuse("must be at the origin, where the vehicle is built");
            continue;
        }
        // A second point at the origin passes this test, but its leg of 0 is then refused as too
        // short.
        if (points.size() == 2 && (position.x != 0.0f || position.y != 0.0f || position.z < 0.0f)) {
            field.Refuse("must lie straight ahead of the first point");
        }
        // The new point is already in the list, so the one before it is second from the end.
        const float leg = glm::distance(position, points.rbegin()[1].position);
        if (leg < kShortestLeg) field.Refuse(fmt::format("must be {} or more from the last", kShortestLeg));
        // Adds up the straight lines between the points, not the curve of the road.
        if ((length += leg) > kLongest) field.Refuse(fmt::format("makes the track longer than {}", kLongest));
    }
    return points;
}

// Samples the road every 5 units and compares its direction with that of the sample before, so it
// catches what the curve does between the points of the plan.
void CheckShape(const Track& track, const Field& points) {
    constexpr float kStep = 5.0f;
    for (int i = 1; float(i) * kStep < track.Length(); ++i) {
        const float distance = float(i) * kStep;
        const glm::vec3 direction = track.Path().DirectionAt(distance);
        const float turn = glm::radians(engine::Angle(track.Path().DirectionAt(distance - kStep), direction));
        if (std::abs(direction.y) > kSteepestSlope) {
            points.Refuse(fmt::format("the road is too steep at distance {}", distance));
        }
        // Radius is arc over angle, so a radius under 45 means a turn of more than 5 / 45 = 0.11
        // radians, about 6.4 degrees, in one step. Multiplying avoids a division by zero on a
        // straight road.
        if (turn * kTightestRadius > kStep) {
            points.Refuse(fmt::format("the road bends too sharply at distance {}", distance));
        }
    }
}

Thing ReadThing(const Field& field, const Track& track) {
    field.ExpectOnly({"kind", "at", "offset", "width", "length", "height", "count"});
    Thing thing{.kind = field["kind"].Choice(kKinds),
                .at = field["at"].Number(Track::kYardRadius, std::floor(track.Length()))};
    // The width is taken where the thing stands, so `at` must be read first. A road 15.6 wide
    // rounds to 16 and allows offsets from -8 to 8. Sizes that the file leaves out stay 0, which
    // stands for the usual size.
    const float width = std::round(track.WidthAt(thing.at));
    field.ReadIfPresent("offset", -width / 2, width / 2, thing.offset);
    field.ReadIfPresent("width", 1.0f, width, thing.width);
    field.ReadIfPresent("length", 1.0f, 150.0f, thing.length);
    field.ReadIfPresent("height", 0.2f, 6.0f, thing.height);
    field.ReadIfPresent("count", 1, 60, thing.count);
    return thing;
}

LevelPlan ReadPlan(const Field& file) {
    file.ExpectOnly({"setting", "seed", "harm", "points", "things"});
    LevelPlan plan{.landscape = file["setting"].Choice(kLandscapes), .points = ReadPoints(file["points"])};
    file.ReadIfPresent("seed", 0, 1'000'000, plan.seed);
    file.ReadIfPresent("harm", 0.5f, 4.0f, plan.harm);
    // Serves the checks below and is then dropped. The plan has no things yet when it is built.
    const Track track(plan);
    CheckShape(track, file["points"]);
    for (const Field& field : file["things"].Items(0, 500)) plan.things.push_back(ReadThing(field, track));
    return plan;
}

}  // namespace

LevelPlan ParseLevelPlan(std::string_view json, std::string_view fileName) {
    // Broken JSON and refused fields both end up here, and leave as the same type of error.
    try {
        return ReadPlan({Json::parse(json), ""});
    } catch (const std::exception& problem) {
        throw std::runtime_error(fmt::format("{}: {}", fileName, problem.what()));
    }
}

std::vector<LevelPlan> LoadLevelPlans(const std::filesystem::path& assetFolder) {
    std::vector<LevelPlan> plans;
    while (true) {
        const std::filesystem::path file = assetFolder / fmt::format("levels/{:02}.json", plans.size() + 1);
        const std::optional<std::string> text = engine::ReadFile(file);
        // A missing file ends the list, unless it is the first. A file that exists but cannot be
        // read is an error, since the levels after it would otherwise vanish unnoticed.
        if (text) {
            plans.push_back(ParseLevelPlan(*text, file.string()));
        } else if (plans.empty() || std::filesystem::exists(file)) {
            throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
        } else {
            return plans;
        }
    }
}

}  // namespace content
