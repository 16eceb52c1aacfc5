#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "foundation/helpers/value_types.h"

class AssembleManager;
class BaseRotator;
class Part;
class Slot;

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

/// Lets the pointer carry parts between the shop and the vehicle. The layout is saved at every drop.
class DragHandler final : public engine::Component {
public:
    /// Once this preference exists, fitted parts may go back to the inventory whatever the level.
    static constexpr std::string_view kInventoryReturnKey = "inventory_return";
    static constexpr engine::LayerMask kMarkerMask{64};
    static constexpr engine::LayerMask kPartMask{256};
    /// The shop's share of the screen's height, from the bottom.
    static constexpr float kInventoryShare = 0.34f;

    /// Pixels by which the middle of a part's picture floats above the finger: enough that a fingertip
    /// hides little of it, and little enough that a player who aims with the finger is not far off. It is
    /// given for a screen 2400 high, and scaled to the real one in the first frame.
    float customizationOffset = 60.0f;
    /// World units by which a part floats before the canvas, so that the shop does not cut through it.
    float canvasClearance = 0.0f;

    engine::BindableEvent<> onPickedUp;
    engine::BindableEvent<Part&> onDropped;  ///< The part is `assembled` unless it went to the inventory.

    engine::Ref<engine::Transform> selectedTarget;  ///< The marker under the dragged part.
    engine::Ref<Part> selectedPart;
    bool enableDisassemble = true;  ///< Whether fitted parts can be picked up.
    bool enableInventoryReturn = false;

    /// Starts to drag a new part out of the slot.
    void OnSlotSelected(Slot& slot);
    /// Where in the world the dragged part floats.
    glm::vec3 MouseCanvasPosition() const;
    /// Whether letting go now would fit the dragged part at this marker.
    bool WouldFit(const engine::Transform& marker) const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    glm::vec2 RaisedPointer() const;
    bool IsAboveInventory() const;
    void FaceCamera();
    void Select(Part& part);
    void Carry();
    void GetTarget();
    void GetAssembledPart();
    void OnDragEnd();
    void Assemble();
    void ReAssemble();
    void ReturnToInventory();

    engine::Ref<AssembleManager> am;
    engine::Ref<engine::Canvas> assembleCanvas;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<BaseRotator> rotator;
    Xform selectedTransform;  ///< The local pose from which a fitted part was picked up.
    float inventoryHeight = 0.0f;
    glm::quat inventoryRotation;  ///< Of a part over the shop: side on to the camera.
};
