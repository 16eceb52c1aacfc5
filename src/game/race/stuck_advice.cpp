/*
 * Picks the panel's wording each time it is enabled. `WheelThatPasses` searches the shop for a
 * wheel that would clear the bump, and its result decides between `atBump` and `stuck`.
 */
#include "game/race/stuck_advice.h"

#include <algorithm>
#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/garage/pools.h"
#include "game/race/bump_barrier.h"
#include "game/shop/part_registry.h"
#include "game/vehicle/wheel.h"

std::shared_ptr<PartShopItem> StuckAdvice::WheelThatPasses() {
    std::optional<WheelLevel> needed;
    for (const auto& barrier : engine::FindAll<BumpBarrier>()) {
        // With several barriers holding the vehicle, the highest level among them is the one to
        // meet.
        if (barrier->HoldsVehicle())
            needed = std::max(needed.value_or(WheelLevel::Basic), barrier->minimumWheelLevel);
    }
    // Null makes `OnEnable` fall back to the plain wording.
    if (!needed || !PartRegistry::Instance) return nullptr;

    std::shared_ptr<PartShopItem> cheapest;
    for (const auto& item : PartRegistry::Instance->allItemList[PartType::Wheel]) {
        const auto* wheel = dynamic_cast<const Wheel*>(Pools::FindTemplate(PartType::Wheel, item->partID));
        if (!wheel || wheel->wheelLevel < *needed || !item->IsUnlocked()) continue;
        // At equal prices the earlier item in the list stays.
        if (!cheapest || item->price < cheapest->price) cheapest = item;
    }
    return cheapest;
}

void StuckAdvice::OnEnable() {
    const auto wheel = WheelThatPasses();
    wheel ? Show(atBump, wheel->proPic) : Show(stuck, stuck.picture);
}

void StuckAdvice::Show(const Wording& wording, std::shared_ptr<engine::Sprite> shownPicture) {
    picture->sprite = std::move(shownPicture);
    title->text = wording.title;
    text->text = wording.text;
    action->text = wording.action;
    actionIcon->sprite = wording.actionIcon;
}
