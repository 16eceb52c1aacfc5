#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/persistence/hard_data.h"
#include "foundation/progress/part_type.h"

namespace engine {
class Sprite;
}

/// A part as the shop offers it, with what the player has of it.
class PartShopItem {
public:
    static constexpr int kMostOwned = 1'000'000;  ///< A saved count beyond this is damage.

    std::string title;  ///< Its name in purchase events.
    int partID = 0;
    std::shared_ptr<engine::Sprite> proPic;
    int price = 0;
    int startInventory = 0;
    int unlockLevel = 0;  ///< The level that must be won first; 0 for none.
    PartType partType = PartType::Cockpit;
    bool cheatUnlock = false;

    /// The preference that holds how many of a part the player owns, besides those fitted.
    static std::string InventoryKey(PartType type, int id);

    /// Binds the saved values, which the accessors below need. A second call keeps them.
    void Init(PartType type);

    int Inventory() const { return std::clamp(InventoryHD.value().value(), 0, kMostOwned); }
    void SetInventory(int count) { InventoryHD.value().SetValue(count); }
    /// Until its tab has been opened with it unlocked.
    bool IsNew() const { return !newItemNotifierShownHDs.value().value(); }
    void SetIsNew(bool isNew) { newItemNotifierShownHDs.value().SetValue(!isNew); }
    bool IsUnlocked() const;
    bool IsUnlockedThroughProgress() const { return unlockLevel > 0; }

    /// The price behind a coin.
    std::string PriceText() const { return engine::Format("<sprite=0> {0}", price); }
    /// Takes the price from the wallet and reports the purchase, or tells that the coins do not suffice.
    bool Pay() const;

private:
    std::optional<TROV::HardData<int>> InventoryHD;
    std::optional<TROV::HardData<bool>> newItemNotifierShownHDs;
};

using ShopItems = std::vector<std::shared_ptr<PartShopItem>>;

/// The parts of one kind, in the order of their slots.
struct PartShopTab {
    PartType partType = PartType::Cockpit;
    ShopItems parts;
};

/// How near the next part is to being unlocked.
struct UnlockData {
    std::shared_ptr<engine::Sprite> picture;  ///< None when everything is unlocked.
    float progress = 0.0f;
    float previousProgress = 0.0f;
};

/// The shop's catalogue. It is created before everything else on the build screen.
class PartRegistry final : public engine::Component {
public:
    static inline engine::Ref<PartRegistry> Instance;
    static constexpr int kCockpitTab = 3;  ///< Its place in `tabs`.

    std::vector<std::shared_ptr<PartShopTab>> tabs;

    std::map<PartType, std::map<int, std::shared_ptr<PartShopItem>>> allItemDictionary;
    std::map<PartType, ShopItems> allItemList;
    ShopItems unlockableItems;  ///< The earliest first.

    /// As it stands once `currentLevel` has been won.
    UnlockData GetUnlockData(int currentLevel) const;

protected:
    int ExecutionOrder() const override { return -200; }
    void OnCreate() override;
};
