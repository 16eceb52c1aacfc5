#include "content/garage/vehicle_framing.h"

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/drag_handler.h"
#include "game/garage/pools.h"
#include "game/vehicle/placement.h"

namespace content {
namespace {

constexpr float kYaw = -102.0f;        ///< From the right, and a little from the front.
constexpr float kCanvasFloor = -0.5f;  ///< The height above which the canvas stays, clear of the floor.
constexpr float kMargin = 1.6f;        ///< Beyond the middle of the outermost cell.
constexpr float kRaise = 0.26f;        ///< Of the vehicle, in half heights of the screen.
constexpr float kCatchUpRate = 4.0f;   ///< Per second.
constexpr float kTurntableInset = 0.4f;
constexpr float kLargestTurntable = 4.4f;  ///< Any more runs into the workshop's props.

// A large vehicle is seen from higher up and through a wider lens: from far off, scenery would be in the way.
constexpr float kLowestPitch = 17.0f;
constexpr float kPitchPerRadius = 4.0f;
constexpr float kNearestDistance = 8.0f;
constexpr float kDistancePerRadius = 1.3f;
constexpr float kPerspectiveAllowance = 1.1f;  ///< The cells nearest to the camera look wider.

/// The middles of the body's cells, and of those that its front weapons fill.
std::vector<glm::vec3> Footprint(const Grid& cells) {
    std::vector<glm::vec3> points;
    for (const auto& [location, cell] : cells) {
        points.push_back(placement::BlockPose(location).position);
        if (cell.front) points.push_back(placement::MeleeWeaponPose(location).position);
    }
    return points;
}

}  // namespace

void VehicleFraming::OnFirstFrame() {
    Approach(1.0f);
}

void VehicleFraming::OnFrame() {
    // The view holds still under a dragged part, and once the race is on.
    if (garage->dragHandler->selectedPart || !garage->assembleCanvas->canvas->IsEnabled()) return;
    Approach(kCatchUpRate * engine::time::Delta());
}

void VehicleFraming::Approach(float share) {
    const std::vector<glm::vec3> points = Footprint(garage->cells);
    engine::Bounds extent;
    for (const glm::vec3& point : points) extent.Include(point);
    float reach = 0.0f;
    for (const glm::vec3& point : points) reach = std::max(reach, glm::distance(point, extent.Centre()));

    centre = engine::Lerp(centre, extent.Centre(), share);
    radius = engine::Lerp(radius, reach * kPerspectiveAllowance + kMargin, share);
    Show();
}

void VehicleFraming::Show() const {
    engine::Canvas& canvas = *garage->assembleCanvas->canvas;
    const float distance = kNearestDistance + kDistancePerRadius * radius;
    const float slope = radius / canvas.camera->Aspect() / distance;  // Of the screen's top edge.
    const glm::quat sight = engine::FromEuler(kLowestPitch + kPitchPerRadius * radius, kYaw, 0.0f);
    const glm::vec3 eye = base->PointToWorld(centre) - sight * engine::kForward * distance;
    const glm::quat rotation = sight * engine::FromEuler(glm::degrees(std::atan(kRaise * slope)), 0.0f, 0.0f);
    GetTransform().SetPose(eye, rotation);
    Owner().Get<engine::VirtualCamera>()->fieldOfView = 2.0f * glm::degrees(std::atan(slope));

    // At the first of these distances a loose part looks as large as it will on the vehicle.
    const float fall = -(rotation * glm::vec3(0.0f, -slope, 1.0f)).y;
    canvas.planeDistance = std::min(distance * PartPool::kLooseScale + garage->dragHandler->canvasClearance,
                                    (eye.y - kCanvasFloor) / fall);

    const float size =
        std::min(radius + glm::length(centre) - kTurntableInset, kLargestTurntable) / kTurntableRadius;
    turntable->SetLocalScale({size, 1.0f, size});
}

}  // namespace content
