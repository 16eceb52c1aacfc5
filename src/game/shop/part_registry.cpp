/*
 * Builds the shop's catalogue from the tabs and answers what is unlocked and what comes next.
 * `OnCreate` binds each item to its saved values, files it by kind and ID, and sorts the items
 * that progress unlocks, an order that `GetUnlockData` relies on.
 */
#include "game/shop/part_registry.h"

#include <algorithm>

#include "foundation/helpers/string_extender.h"
#include "foundation/progress/currency.h"
#include "foundation/progress/level_loader.h"
#include "sdk/analytics/analytics_assistant.h"

std::string PartShopItem::InventoryKey(PartType type, int id) {
    return engine::Format("Part_{0}_{1}_Inventory", NameOf(type), id);
}

void PartShopItem::Init(PartType type) {
    if (InventoryHD) return;
    partType = type;
    InventoryHD.emplace(InventoryKey(type, partID), startInventory);
    newItemNotifierShownHDs.emplace(engine::Format("Part_{0}_{1}_newnotifier", NameOf(type), partID), false);
}

bool PartShopItem::IsUnlocked() const {
    // Strictly less: an item with unlock level 3 opens once the current level is 4.
    return cheatUnlock || unlockLevel < LevelLoader::CurrentLevel();
}

bool PartShopItem::Pay() const {
    // A refused transaction leaves nothing to report.
    if (!Currency::Transaction(-price)) return false;
    StringExtender::Debug(VantorSDK::AnalyticsAssistant::PurchaseEvent(partType, title),
                          engine::colors::kGreen);
    VantorSDK::AnalyticsAssistant::Purchase(partType, title);
    return true;
}

void PartRegistry::OnCreate() {
    Instance = this;
    for (const auto& tab : tabs) {
        allItemList[tab->partType] = tab->parts;
        for (const auto& item : tab->parts) {
            item->Init(tab->partType);
            allItemDictionary[tab->partType][item->partID] = item;
            if (item->IsUnlockedThroughProgress()) unlockableItems.push_back(item);
        }
    }
    // Items of the same level keep their catalogue order.
    std::ranges::stable_sort(unlockableItems, {}, &PartShopItem::unlockLevel);
}

UnlockData PartRegistry::GetUnlockData(int currentLevel) const {
    int lastUnlock = 0;
    for (const auto& item : unlockableItems) {
        // Skipped levels lie below `currentLevel`, so the span is above 0. With unlocks at 3 and
        // 7, winning level 5 gives 2 / 4 = 0.5, up from 0.25.
        if (item->unlockLevel >= currentLevel) {
            const auto span = static_cast<float>(item->unlockLevel - lastUnlock);
            const auto won = static_cast<float>(currentLevel - lastUnlock);
            return {item->proPic, won / span, (won - 1.0f) / span};
        }
        lastUnlock = item->unlockLevel;
    }
    return {};
}
