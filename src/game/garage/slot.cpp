/*
 * Runs one shop card: it shows the item's price, picture and stock, sells one at a time, and
 * starts a drag when pressed. `Init` must come first, because it finds the pane and the item that
 * the other methods read. The shown stock is the saved inventory less `taken`; `Get` raises
 * `taken`, and each `SetInventoryCount` saves a new total and clears it.
 */
#include "game/garage/slot.h"

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/progress/level_loader.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/drag_handler.h"
#include "game/garage/tabs.h"

namespace {

constexpr int kFirstLevelShowingLocks = 7;  ///< Before it, locked parts are not shown at all.
constexpr float kBounceScale = 1.3f;
constexpr float kBounceTime = 0.2f;

}  // namespace

void Slot::Init() {
    // The pane must be found before the item is looked up, as `PaneID` reads it.
    pane = Owner().GetInParents<Tab::TabPane>();
    listIndex = GetTransform().SiblingIndex();
    profile = PartRegistry::Instance->allItemList.at(static_cast<PartType>(PaneID())).at(listIndex);

    priceText->text = profile->PriceText();
    for (const auto& image : {slotIcon, slotLockedIcon, slotLockedIconMusk}) image->sprite = profile->proPic;
    purchaseButton->onClick.Add(this, &Slot::OnPurchaseButton);
    freshItemindicator->SetActive(profile->IsNew());
    interactable = true;
    ShowCount();
    if (!profile->IsUnlocked()) ShowLock();
}

void Slot::OnFirstFrame() {
    assembleHandler = AssembleManager::Instance->dragHandler;
}

int Slot::PaneID() const {
    return pane->paneID;
}

void Slot::SetInventoryCount(int count) {
    // Callers pass a count that already leaves out the taken parts. With 5 saved and 1 taken,
    // `SaveCount` passes 4; keeping `taken` at 1 would then show 3.
    taken = 0;
    profile->SetInventory(count);
    ShowCount();
}

void Slot::Get() {
    ++taken;
    ShowCount();
}

void Slot::OnPurchaseButton() {
    // A payment that fails leaves the stock unchanged and raises no event.
    if (!profile->Pay()) return;
    SetInventoryCount(InventoryCount() + 1);

    engine::Transform& icon = slotIcon->GetTransform();
    // A second purchase may come while the icon is still enlarged. Stopping the old tween and
    // resetting the scale makes each bounce start from the normal size.
    bounce.Kill();
    icon.SetLocalScale(1.0f);
    bounce = engine::tween::Scale(icon, glm::vec3(kBounceScale), kBounceTime).Yoyo(2).Start();
    onPurchased.Raise();
}

void Slot::OnPointerDown(const engine::PointerEvent&) {
    if (interactable && InventoryCount() > 0) assembleHandler->OnSlotSelected(*this);
}

void Slot::ShowCount() const {
    countText->text = engine::ToText(InventoryCount());
    lockedOverlay->SetActive(InventoryCount() == 0);
}

void Slot::ShowLock() const {
    if (LevelLoader::CurrentLevel() < kFirstLevelShowingLocks) {
        Owner().SetActive(false);
        return;
    }
    lockedPane->SetActive(true);
    unlockedPane->SetActive(false);
}
