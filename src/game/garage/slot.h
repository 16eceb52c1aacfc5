#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "game/shop/part_registry.h"

class DragHandler;

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Tab {
class TabPane;
}

/// A part's card in the shop: its button buys one, and a press elsewhere on it drags one out. Its place among
/// its siblings is that of its item in the pane's tab.
class Slot final : public engine::Component, public engine::PointerDownHandler {
public:
    engine::Ref<engine::Image> slotIcon;  ///< All three take the part's picture.
    engine::Ref<engine::Image> slotLockedIcon;
    engine::Ref<engine::Image> slotLockedIconMusk;
    engine::Ref<engine::SceneObject> lockedOverlay;  ///< Shown while the player has none.
    engine::Ref<engine::Label> countText;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<engine::SceneObject> freshItemindicator;
    engine::Ref<engine::SceneObject> lockedPane;
    engine::Ref<engine::SceneObject> unlockedPane;
    bool interactable = true;

    engine::BindableEvent<> onPurchased;

    std::shared_ptr<PartShopItem> profile;

    void Init();
    int SlotID() const { return profile->partID; }
    int PaneID() const;

    /// As shown.
    int InventoryCount() const { return profile->Inventory() - taken; }
    /// Shows and saves.
    void SetInventoryCount(int count);
    /// Shows one fewer. The saved count stays until `SaveCount`, so that quitting in mid-drag loses nothing.
    void Get();
    void SaveCount() { SetInventoryCount(InventoryCount()); }
    void Release() { SetInventoryCount(InventoryCount() + 1); }

    void OnPurchaseButton();
    void OnPointerDown(const engine::PointerEvent& event) override;

protected:
    void OnFirstFrame() override;

private:
    void ShowCount() const;
    void ShowLock() const;

    engine::Ref<DragHandler> assembleHandler;
    engine::Ref<Tab::TabPane> pane;
    int listIndex = 0;  ///< Among the pane's slots, and so among its items.
    engine::TweenHandle bounce;
    int taken = 0;  ///< Out of the slot, but still in the saved count.
};
