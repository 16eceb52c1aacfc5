/*
 * Registers each kept object under its id in the shared map; the duplicate check at creation and
 * ActivateChildren both look items up through Find.
 */
#include "foundation/pools/persistent_item.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

void PersistentItem::ActivateChildren(const std::string& id, bool active, bool warning) {
    if (const auto item = Find(id)) {
        for (const auto& child : item->GetTransform().Children()) {
            if (child) child->Owner().SetActive(active);
        }
    } else if (warning) {
        engine::log::Error("Item NotFound");
    }
}

void PersistentItem::OnCreate() {
    if (Find(persistenceID)) return engine::Destroy(Owner());
    engine::KeepAcrossScenes(Owner());
    dic->emplace(persistenceID, this);
}

engine::Ref<PersistentItem> PersistentItem::Find(const std::string& id) {
    // Without this sweep a destroyed item's entry would still hold the id, and the emplace in
    // OnCreate would not replace it.
    std::erase_if(*dic, [](const auto& entry) { return !entry.second; });
    const auto found = dic->find(id);
    return found == dic->end() ? nullptr : found->second;
}
