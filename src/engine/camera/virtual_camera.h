#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

/// What a virtual camera would have the real one do.
struct CameraShot {
    glm::vec3 position;
    glm::quat rotation;
    float fieldOfView = 60.0f;
    /// The point looked at. A blend moves the aim from subject to subject.
    std::optional<glm::vec3> subject;
};

/// The axes in which a follow offset is measured.
enum class FollowAxes {
    World,
    Heading,  ///< They turn with the target's yaw and stay level.
    Target,   ///< They pitch and roll with it too.
};

/// A viewpoint that a `CameraDirector` can show. It moves and turns its own object, after the late hooks;
/// without a follow target it keeps the object's position, and without a look-at target its rotation.
///
/// A damping is the game seconds by which the camera trails a steady motion, at any frame rate; 0 is rigid.
class VirtualCamera : public Component {
public:
    int priority = 10;          ///< The highest is live; of equals, the one enabled last.
    float fieldOfView = 60.0f;  ///< Degrees from the bottom of the screen to the top.

    Ref<Transform> follow;
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};
    FollowAxes followAxes = FollowAxes::Heading;
    glm::vec3 followDamping;      ///< Along each of the follow axes.
    float headingDamping = 0.0f;  ///< Of the swing around a target that turns.

    Ref<Transform> lookAt;
    glm::vec3 aimOffset;  ///< From the look-at target to the point looked at, along the target's axes.
    float aimDamping = 0.0f;

    float noiseAmplitude = 0.0f;  ///< At 1 the view shakes by up to a degree and a tenth of a unit.
    float noiseFrequency = 8.0f;  ///< Shakes a second, roughly.

    /// Raised every frame after the last stage. Listeners may change the shot; the object stays as it is.
    Event<CameraShot&> onShotComposed;

    /// As of the last frame.
    const CameraShot& Shot() const { return shot; }
    /// Makes the next frame skip the damping, as the first does: for a target that has been teleported.
    void Snap();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRigSystem;

    /// A value that trails a moving goal.
    struct Trail {
        std::optional<glm::vec3> goal;
        glm::vec3 lag;

        glm::vec3 Chase(glm::vec3 newGoal, glm::vec3 damping, glm::quat axes = {});
    };

    void Compose();
    glm::quat TurnFollowAxes();
    void Follow();
    glm::vec3 Aim();
    void Shake();

    CameraShot shot;
    Trail positionTrail;
    Trail headingTrail;  ///< Euler angles, of which only the yaw is used.
    Trail aimTrail;      ///< From the camera to the point looked at.
    /// Where the last frame left the object, to tell when someone else has moved it.
    std::optional<glm::vec3> lastLocalPosition;
    double noisePhase = 0.0;
};

}  // namespace engine
