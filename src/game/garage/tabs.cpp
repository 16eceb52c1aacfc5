/*
 * Builds the shop's tab bar and keeps one tab open at a time. `Tabs::OnCreate` fills the static
 * lists from the scene's children and initialises each entry, and only then opens the default tab.
 * Buttons and panes are paired by position, which also serves as the `PartType` number in
 * `ButtonOf` and `SlotOf`. A click goes from a button to `Tabs::Select`, which closes the old pair
 * and opens the new one.
 */
#include "game/garage/tabs.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/progress/level_loader.h"
#include "foundation/scheduling/centralizer.h"
#include "game/garage/slot.h"

namespace Tab {
namespace {

constexpr float kSelectedScale = 1.1f;
constexpr float kDeselectedAlpha = 0.5f;

bool IsNewlyUnlocked(const std::shared_ptr<PartShopItem>& item) {
    return item->IsUnlocked() && item->IsNew();
}

}  // namespace

TabButton& Tabs::ButtonOf(PartType type) {
    return *buttons->at(static_cast<int>(type));
}

Slot& Tabs::SlotOf(PartType type, int id) {
    return *panes->at(static_cast<int>(type))->slots.at(id);
}

void Tabs::OnCreate() {
    // The lists are static and looked up by position, so entries left from an earlier bar would
    // shift every index.
    buttons->clear();
    panes->clear();
    for (const auto& child : tabButtons->Children()) {
        buttons->emplace_back(child->Owner().Get<TabButton>())->Init(*this);
    }
    for (const auto& child : tabPanes->Children()) panes->emplace_back(child->Owner().Get<TabPane>())->Init();
    Select(defaultTab);
}

// Closing comes before opening, so that choosing the tab that is already open, as happens when the
// default is 0, still leaves it open.
void Tabs::Select(int index) {
    buttons->at(selectedIndex)->Deselect();
    panes->at(selectedIndex)->Deselect();
    selectedIndex = index;
    buttons->at(index)->Select();
    panes->at(index)->Select();
    paneLabel->text = NameOf(static_cast<PartType>(panes->at(index)->paneID));
}

void Tabs::OnTabSelected(int index) {
    if (index != selectedIndex) Select(index);
}

void TabButton::Init(Tabs& bar) {
    interactable = true;
    tabs = bar;
    index = GetTransform().SiblingIndex();
    Deselect();
}

void TabButton::OnFirstFrame() {
    newItemIndicator->SetActive(std::ranges::any_of(relevantParts(), IsNewlyUnlocked));
    if (LevelLoader::CurrentLevel() < unlockedLevel) Owner().SetActive(false);
}

void TabButton::OnPointerClick(const engine::PointerEvent&) {
    // A click on the open tab does nothing, so `onChosen` is not raised for it. Nor is it raised
    // when code calls `Tabs::Select` directly.
    if (!interactable || tabs->selectedIndex == index) return;
    tabs->Select(index);
    onChosen.Raise();
}

void TabButton::Select() {
    Show(kSelectedScale, 1.0f);
    // The default tab is selected from `Tabs::OnCreate`, so the marks are left to a delayed act
    // instead of being cleared during the call.
    BehaviourExtender::Add_DelayedAct(
        this, [this] { ClearNewMarks(); }, 0.0f);
}

void TabButton::Deselect() {
    Show(1.0f, kDeselectedAlpha);
}

const ShopItems& TabButton::relevantParts() const {
    return PartRegistry::Instance->allItemList.at(static_cast<PartType>(index));
}

void TabButton::Show(float scale, float alpha) const {
    GetTransform().SetLocalScale(scale);
    background->color.a = alpha;
}

void TabButton::ClearNewMarks() const {
    newItemIndicator->SetActive(false);
    for (const auto& item : relevantParts()) {
        // A part that is still locked keeps its mark, so it can be announced once it is unlocked.
        if (IsNewlyUnlocked(item)) item->SetIsNew(false);
    }
}

void TabPane::Init() {
    for (const auto& slot : slots) slot->Init();
    // Sorting must follow the slots' `Init`, because `SlotID` reads the item that `Init` assigns.
    // `SlotOf` then uses an ID as a position, which holds only while the pane's IDs run from 0
    // without gaps.
    std::ranges::sort(slots, {}, [](const auto& slot) { return slot->SlotID(); });
    Deselect();
}

void TabPane::Select() {
    panecCanvas->SetEnabled(true);
}

void TabPane::Deselect() {
    panecCanvas->SetEnabled(false);
}

}  // namespace Tab
