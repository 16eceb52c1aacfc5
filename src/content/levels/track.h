#pragma once

#include <vector>

#include "content/levels/level_plan.h"
#include "engine/path/bezier_path.h"

namespace content {

/// The shape of a level's road, in world space, by distance from the build place.
class Track {
public:
    /// The height of the road at the build place, where the vehicle's origin is the world's.
    static constexpr float kStartHeight = -1.0f;
    /// The garage's yard: this near the build place there is no scenery and no wall to be seen.
    static constexpr float kYardRadius = 22.0f;
    /// The road goes straight on for this far behind the build place, and past the finish.
    static constexpr float kLeadIn = 12.0f;
    static constexpr float kRunOff = 60.0f;

    /// A stretch where the road dips through a river.
    struct Ford {
        static constexpr float kDepth = 0.7f;
        static constexpr float kBankLength = 9.0f;
        static constexpr float kUsualLength = 40.0f;

        float from;
        float to;
    };

    /// A cut across the road.
    struct Section {
        glm::vec3 centre;
        glm::quat rotation;  ///< Forward is along the road, and right is level.
        float halfWidth;

        /// The point this far to the right of the centre line, and this high above the road.
        glm::vec3 At(float offset, float height = 0.0f) const {
            return centre + rotation * engine::kRight * offset + engine::kUp * height;
        }
    };

    explicit Track(const LevelPlan& plan);

    /// The centre line from the build place to the finish. It stays level through a ford.
    const engine::BezierPath& Path() const { return path; }
    float Length() const { return path.Length(); }
    const std::vector<Ford>& Fords() const { return fords; }

    /// Also before the start and after the finish.
    Section SectionAt(float distance) const;
    float WidthAt(float distance) const;
    /// How far the road lies below its centre line.
    float DipAt(float distance) const;
    /// What every hazard costs, as a share of what it usually does.
    float Harm() const { return harm; }

private:
    struct Width {
        float distance;
        float width;
    };

    engine::BezierPath path;
    std::vector<Width> widths;
    std::vector<Ford> fords;
    float harm;
};

}  // namespace content
