/*
 * Carries one part at a time between the inventory and the vehicle. Choosing a slot or pressing on
 * a fitted part selects it, each frame moves it and looks for a marker under it, and the release
 * fits it, puts it back or returns it to the inventory. selectedPart tells whether a drag is
 * running, and selectedTarget holds the marker last found. A lifted part stays in the vehicle's
 * grid until the release decides where it goes.
 */
#include "game/garage/drag_handler.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "foundation/extensions/ray_cast_extender.h"
#include "foundation/extensions/transform_extensions.h"
#include "foundation/helpers/string_extender.h"
#include "foundation/input/input_handler.h"
#include "foundation/progress/level_loader.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/base_rotator.h"
#include "game/garage/data_handler.h"
#include "game/garage/pools.h"
#include "game/garage/slot.h"
#include "game/garage/tabs.h"
#include "game/garage/target_handler.h"

namespace {

constexpr float kReferenceHeight = 2400.0f;
constexpr int kFirstLevelWithReturns = 5;

}  // namespace

void DragHandler::OnCreate() {
    enableInventoryReturn =
        engine::Prefs().Has(kInventoryReturnKey) || LevelLoader::CurrentLevel() >= kFirstLevelWithReturns;
}

void DragHandler::OnFirstFrame() {
    mainCamera = engine::Camera::Main();
    am = AssembleManager::Instance;
    assembleCanvas = am->assembleCanvas->canvas;
    rotator = Owner().GetInChildren<BaseRotator>();
    inventoryHeight = kInventoryShare * engine::ScreenSize().y;
    // The offset is meant for a screen 2400 high: on one of 1200 it is halved.
    customizationOffset *= engine::ScreenSize().y / kReferenceHeight;
    FaceCamera();
}

void DragHandler::FaceCamera() {
    inventoryRotation = mainCamera->GetTransform().Rotation() * engine::AngleAxis(90.0f, engine::kUp);
}

void DragHandler::OnFrame() {
    if (engine::input::PointerWentDown() && enableDisassemble && !selectedPart) GetAssembledPart();
    // Carrying comes before the release check, so that the drop uses the marker under the
    // pointer's final position.
    if (selectedPart) Carry();
    if (engine::input::PointerWentUp()) {
        OnDragEnd();
        am->assembleCanvas->ShowStartButton();
    }
}

glm::vec2 DragHandler::RaisedPointer() const {
    return engine::input::PointerPosition() + glm::vec2(0.0f, customizationOffset);
}

glm::vec3 DragHandler::MouseCanvasPosition() const {
    return mainCamera->ScreenToWorld({RaisedPointer(), assembleCanvas->planeDistance - canvasClearance});
}

bool DragHandler::IsAboveInventory() const {
    return engine::input::PointerPosition().y > inventoryHeight;
}

void DragHandler::OnSlotSelected(Slot& slot) {
    if (selectedPart) return;
    StringExtender::Debug(engine::Format("part id {0}", slot.SlotID()), engine::colors::kCyan);
    Select(Pools::GetPart(static_cast<PartType>(slot.PaneID()), slot.SlotID()));
}

void DragHandler::GetAssembledPart() {
    if (engine::input::PointerPosition().y < inventoryHeight || InputExtension::IsPointerOverUI()) return;
    engine::RayHit hit;
    if (!RayCastExtender::DoesMousePositionRayHit(*mainCamera, hit, kPartMask)) return;
    const auto part = hit.collider->Owner().Get<Part>();
    if (!part || part->type == PartType::Cockpit || part->locked) return;

    // Relative to the vehicle, because the base may still be coming to rest.
    const engine::Transform& transform = part->GetTransform();
    // Must be read before Select, which changes the scale and moves the part.
    selectedTransform = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    if (const auto wheel = part.As<Wheel>()) wheel->axel->SetActive(false);
    Select(*part);
}

void DragHandler::Select(Part& part) {
    selectedPart = part;
    part.GetTransform().SetLocalScale(PartPool::kLooseScale);
    am->ShowTarget(part);
    am->assembleCanvas->HideStartButton();
    Carry();
    onPickedUp.Raise();
}

void DragHandler::Carry() {
    FaceCamera();  // The view is framed anew as the vehicle grows.
    engine::Transform& transform = selectedPart->GetTransform();
    // Puts the origin at the raised pointer, so the bounds must be read afterwards. With the
    // origin at 3 and the drawn centre at 4, the correction below sets 2 * 3 - 4 = 2, which brings
    // the centre to 3.
    transform.SetPose(MouseCanvasPosition(),
                      IsAboveInventory() ? rotator->GetTransform().Rotation() : inventoryRotation);
    // The middle of what is drawn floats over the raised pointer, not the part's own origin, which may lie
    // at its edge: the marker under that middle is the one that takes it.
    if (const auto drawn = engine::DrawnBounds(selectedPart->Owner()))
        transform.SetPosition(2.0f * transform.Position() - drawn->Centre());
    GetTarget();
}

bool DragHandler::WouldFit(const engine::Transform& marker) const {
    return selectedPart && selectedTarget.Get() == &marker && IsAboveInventory();
}

void DragHandler::GetTarget() {
    engine::RayHit hit;
    const bool onMarker = RayCastExtender::DoesRayHit(*mainCamera, RaisedPointer(), hit, kMarkerMask);
    selectedTarget = onMarker ? &hit.collider->GetTransform() : nullptr;
}

void DragHandler::OnDragEnd() {
    if (!selectedPart) return;
    if (!IsAboveInventory()) selectedTarget = {};

    // A fitted part goes through ReAssemble if dropped above the inventory, or anywhere while
    // returns are off. A new part is fitted at a marker, and without one goes to the inventory.
    if (selectedPart->assembled && (IsAboveInventory() || !enableInventoryReturn)) {
        ReAssemble();
    } else if (selectedTarget) {
        Assemble();
    } else {
        ReturnToInventory();
    }
    am->dataHandler->SaveCellData();
    selectedTarget = {};
    // selectedPart is emptied before the event is raised, so listeners already see the drag as
    // over.
    onDropped.Raise(*std::exchange(selectedPart, {}));
}

void DragHandler::Assemble() {
    Part& part = *selectedPart;
    // The pose is copied first, because the handler needs it set and AddToCar releases the marker.
    TransformExtensions::Set(part.GetTransform(), *selectedTarget);
    am->AddToCar(part, *selectedTarget->Owner().Get<Target>());
    part.assembled = true;
    Tab::Tabs::SlotOf(part.type, part.ID).SaveCount();
}

void DragHandler::ReAssemble() {
    Part& part = *selectedPart;
    const auto target = selectedTarget ? selectedTarget->Owner().Get<Target>() : nullptr;
    // A block on its own cell has not moved, but another kind of part may have changed sides
    // within one cell, so for it any marker means a refit.
    if (target && (part.type != PartType::Block || target->location != part.location)) {
        // The old place must be free before the part is entered again. What is cut off is judged
        // only once a block stands in its new cell, where it may still connect its neighbours.
        am->Remove(part);
        Assemble();
        am->ValidateCell(part);
    } else {
        part.GetTransform().SetLocalPose(selectedTransform.position, selectedTransform.rotation);
        part.GetTransform().SetLocalScale(selectedTransform.scale);
        am->ReturnToCar(part);
    }
}

void DragHandler::ReturnToInventory() {
    Part& part = *selectedPart;
    // A part fresh from a slot is not in the grid yet, so only a fitted one is taken out before
    // the pool gets it.
    if (part.assembled) {
        am->Remove(part);
        am->ValidateCell(part);
    }
    Pools::Release(part);
    am->HideTarget(part);
}
