/*
 * Makes the zombies' three movement clips from a few numbers instead of authored animation data.
 * `Stride` turns a `Gait` into a loop of two mirrored steps, and `Leap` makes a single jump that
 * is not repeated. The set is kept in one static object, so all zombies share the same clips
 * through `GetZombieClips`.
 */
#include "content/combat/zombie_clips.h"

#include "engine/animation/animation_clip.h"
#include "engine/core/static.h"

namespace content {
namespace {

using engine::AnimationClip;
using Keys = std::vector<AnimationClip::Key>;

// Paths run through child names, starting below the animated object. They must match the names and
// nesting that `AddBody` gives the limbs, or a track finds nothing to move.
constexpr const char* kHips = "Hips";
constexpr const char* kTorso = "Hips/Torso";
constexpr const char* kHead = "Hips/Torso/Head";
constexpr const char* kLeftArm = "Hips/Torso/Left arm";
constexpr const char* kRightArm = "Hips/Torso/Right arm";
constexpr const char* kLeftLeg = "Hips/Left leg";
constexpr const char* kRightLeg = "Hips/Right leg";

/// Angles are degrees.
struct Gait {
    float seconds;  ///< For two steps.
    float stride;
    float bounce;  ///< Units.
    float lean;
    float sway;
    float reach;  ///< Of the arms, from hanging down.
};

// A limb swings to one side of its rest pose at 0 and to the other side half a loop later. For the
// run, `step` is 0.25 seconds: the left leg goes from +48 to -48 degrees while the right does the
// opposite.
std::shared_ptr<AnimationClip> Stride(const Gait& gait) {
    const float step = gait.seconds / 2;
    const auto swing = [&](glm::vec3 rest, glm::vec3 by) {
        return Keys{{0.0f, rest + by}, {step, rest - by}};
    };
    const glm::vec3 low{0, -gait.bounce / 2, 0};
    const glm::vec3 high{0, gait.bounce, 0};
    // The hips bob once per step, so twice per loop, and are lowest when the legs are farthest
    // apart.
    return AnimationClip::Looping(gait.seconds)
        .Move(kHips, {{0.0f, low}, {step / 2, high}, {step, low}, {step * 1.5f, high}})
        .Turn(kTorso, swing({gait.lean, 0, 0}, {0, gait.sway, gait.sway}))
        .Turn(kHead, swing({-gait.lean / 2, 0, 8}, {0, -gait.sway, gait.sway}))
        .Turn(kLeftArm, swing({-gait.reach, -8, 0}, {-14, 0, 0}))
        .Turn(kRightArm, swing({-gait.reach, 8, 0}, {14, 0, 0}))
        .Turn(kLeftLeg, swing({}, {gait.stride, 0, 0}))
        .Turn(kRightLeg, swing({}, {-gait.stride, 0, 0}))
        .Share();
}

// Starts and ends in the same crouch. The top comes at 0.28 of 0.65 seconds, so the rise is
// quicker than the fall.
std::shared_ptr<AnimationClip> Leap() {
    constexpr float kTop = 0.28f;
    constexpr float kEnd = 0.65f;
    const auto flight = [](glm::vec3 onGround, glm::vec3 inAir) {
        return Keys{{0.0f, onGround}, {kTop, inAir}, {kEnd, onGround}};
    };
    return AnimationClip::Once(kEnd)
        .Move(kHips, flight({0, -0.1f, 0}, {0, 0.7f, 0}))
        .Turn(kHips, flight({10, 0, 0}, {40, 0, 0}))
        .Turn(kHead, flight({}, {-30, 0, 0}))
        .Turn(kLeftArm, flight({-100, -8, 0}, {-140, -35, 0}))
        .Turn(kRightArm, flight({-100, 8, 0}, {-140, 35, 0}))
        .Turn(kLeftLeg, flight({-20, 0, 0}, {35, 0, -15}))
        .Turn(kRightLeg, flight({10, 0, 0}, {-45, 0, 15}))
        .Share();
}

const engine::Static<ZombieClips> clips([] {
    return ZombieClips{
        .shamble =
            Stride({.seconds = 1.5f, .stride = 16, .bounce = 0.03f, .lean = 10, .sway = 10, .reach = 50}),
        .run = Stride({.seconds = 0.5f, .stride = 48, .bounce = 0.12f, .lean = 16, .sway = 7, .reach = 106}),
        .leap = Leap(),
    };
});

}  // namespace

const ZombieClips& GetZombieClips() {
    return *clips;
}

}  // namespace content
