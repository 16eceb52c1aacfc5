/*
 * Builds a normalized weighted list from the asset's options and draws from it.
 */
#include "foundation/random/chance_keeper.h"

void ChanceKeeper::Init() {
    // Refresh empties the list, so it comes before the adds, and Normalize needs all of them in
    // place.
    clist.emplace().Refresh(pseudoSize, pseudoStrength);
    for (const ElementChance& option : options) clist->Add(option.element, option.chance);
    clist->Normalize();
}

engine::Ref<engine::SceneObject> ChanceKeeper::Roll() {
    if (clist) return clist->Roll();
    engine::log::Error("Chance Manager not initialized...");
    return {};
}
