#include "game/garage/base_rotator.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/extensions/ray_cast_extender.h"
#include "foundation/input/input_handler.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/drag_handler.h"

namespace {

constexpr float kReferenceWidth = 1000.0f;
constexpr float kLongestStroke = 60.0f;  ///< In one frame, in pixels of the reference width.
constexpr float kCatchUpRate = 10.0f;    ///< Per second.

}  // namespace

void BaseRotator::OnFirstFrame() {
    screenFactor = kReferenceWidth / engine::ScreenSize().x;
    mainCamera = engine::Camera::Main();
}

void BaseRotator::OnFrame() {
    if (arrow) arrow->SetActive(interactable);  // It asks for a turn, so only while one is possible.
    if (!interactable) {
        isDragging = false;
        targetRotation.reset();
        return;
    }
    FollowPointer();
    if (!targetRotation) return;
    const float share = kCatchUpRate * engine::time::Delta();
    GetTransform().SetRotation(engine::Slerp(GetTransform().Rotation(), *targetRotation, share));
}

bool BaseRotator::IsPointerOnEmptySpace() const {
    engine::RayHit hit;
    return !InputExtension::IsPointerOverUI() && !AssembleManager::Instance->dragHandler->selectedPart &&
           !RayCastExtender::DoesMousePositionRayHit(*mainCamera, hit, DragHandler::kPartMask);
}

void BaseRotator::FollowPointer() {
    inputPosition = engine::input::PointerPosition();
    if (engine::input::PointerWentDown()) {
        isDragging = IsPointerOnEmptySpace();
        prevInputPosition = inputPosition;
    }
    if (engine::input::PointerWentUp()) isDragging = false;
    if (!isDragging) return;

    deltaPosition = (inputPosition - prevInputPosition) * screenFactor;
    prevInputPosition = inputPosition;
    const float degrees = -engine::Clamp(deltaPosition.x, -kLongestStroke, kLongestStroke) * rotationSpeed;
    // Each stroke moves where the base is heading rather than where it is on its way there, so that a swipe
    // turns it as far whatever the frame rate.
    targetRotation =
        targetRotation.value_or(GetTransform().Rotation()) * engine::AngleAxis(degrees, engine::kUp);
}

void BaseRotator::OnRaceStart() {
    arrow->SetActive(false);
    SetEnabled(false);
}
