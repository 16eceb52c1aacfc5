/*
 * Hands out instances from one free list per template and takes them back. Instantiate pops the
 * last free one through Reuse or makes one through Create, then sets parent and pose; Destroy
 * switches it off and pushes it onto the list again. The templateMap remembers which template a
 * tracked object came from, in use or waiting, and `alive` tells these two states apart.
 * Scene-placed items enter through PooledItem::OnCreate and RegisterToPool.
 */
#include "foundation/pools/pool.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/static.h"

void PooledItem::OnCreate() {
    // Instances from Create have `alive` set and are skipped here, since Create tracks them
    // itself.
    if (!alive && original && !TROV::Pool::IsPooled(Owner())) TROV::Pool::RegisterToPool(this);
}

void PooledItem::OnDestroy() {
    // An instance destroyed while in use is handed back first; its handle then goes dead in the
    // free list, and CleanPool drops it later.
    if (alive) TROV::Pool::Destroy(Owner());
}

namespace TROV::Pool {
namespace {

/// The instance handed back last is at the end.
using FreeList = engine::Refs<PooledItem>;

engine::Static<std::unordered_map<engine::ObjectTemplate, FreeList>> poolDictionary;
engine::Static<std::unordered_map<engine::Ref<engine::SceneObject>, engine::ObjectTemplate>> templateMap;

void EnsurePoolMainHierarchyExists() {
    if (UnmanagedPooledObjectParent) return;
    const auto keeper = engine::FindObject("PoolKeeper");
    UnmanagedPooledObjectParent = (keeper ? *keeper : engine::CreateObject("PoolKeeper")).GetTransform();
}

// Must run before Reuse, which dereferences the last entry without testing it.
void CleanPool(FreeList& freeList) {
    std::erase_if(freeList, [](const auto& item) { return !item; });
}

void Track(const PooledItem& item) {
    std::erase_if(*templateMap, [](const auto& entry) { return !entry.first; });
    templateMap->emplace(item.Owner(), item.original);
}

engine::SceneObject& Reuse(FreeList& freeList) {
    PooledItem& item = *freeList.back();
    freeList.pop_back();
    if (item.alive) engine::log::Error("Pool Error On - {0}", item.Owner().name);
    // Create starts the count at 1, so an instance that was created and then reused twice shows 3.
    ++item.useCount;
    item.alive = true;
    item.Owner().SetActive(true);
    return item.Owner();
}

engine::SceneObject& Create(const engine::ObjectTemplate& original, glm::vec3 position, glm::quat rotation) {
    engine::SceneObject& instance = original.Instantiate(position, rotation);
    Track(instance.Add<PooledItem>([&](PooledItem& item) {
        item.original = original;
        item.useCount = 1;
    }));
    return instance;
}

}  // namespace

engine::SceneObject& Instantiate(const engine::ObjectTemplate& original, glm::vec3 position,
                                 glm::quat rotation, engine::Ref<engine::Transform> parent) {
    FreeList& freeList = (*poolDictionary)[original];
    EnsurePoolMainHierarchyExists();
    CleanPool(freeList);
    if (!parent) parent = UnmanagedPooledObjectParent;

    engine::SceneObject& instance = freeList.empty() ? Create(original, position, rotation) : Reuse(freeList);
    engine::Transform& transform = instance.GetTransform();
    if (transform.Parent() != parent) transform.SetParent(parent);
    transform.SetPose(position, rotation);
    return instance;
}

engine::SceneObject& Instantiate(const engine::ObjectTemplate& original,
                                 engine::Ref<engine::Transform> parent) {
    return Instantiate(original, glm::vec3(), glm::quat(), parent);
}

void Destroy(engine::Ref<engine::SceneObject> instance, bool shouldTrash) {
    const auto item = IsPooled(instance) ? instance->Get<PooledItem>() : nullptr;
    if (!item) {
        engine::Destroy(instance);
        return;
    }
    if (!item->alive) {
        engine::log::Warning("Tried to destroy an object twice - {0}", instance->name);
        return;
    }
    // Cleared before the deactivation, so that a second Destroy call made in the course of it ends
    // at the check above.
    item->alive = false;
    instance->SetActive(false);
    // Both look-ups find their entry: IsPooled has seen the object in templateMap, and Instantiate
    // and RegisterToPool create the free list of the templates they track.
    poolDictionary->at(templateMap->at(instance)).push_back(item);

    if (!shouldTrash) return;
    if (!UnmanagedPooledObjectParent)
        UnmanagedPooledObjectParent = engine::CreateObject("PoolManager").GetTransform();
    instance->GetTransform().SetParent(UnmanagedPooledObjectParent);
}

bool IsPooled(engine::Ref<engine::SceneObject> object) {
    return object && templateMap->contains(object);
}

void RegisterToPool(engine::Ref<PooledItem> ppitem) {
    if (!ppitem) {
        engine::log::Error("Pre pooled item is null");
        return;
    }
    // A second entry in the free list could hand the same object to two callers.
    if (IsPooled(ppitem->Owner())) throw std::invalid_argument(ppitem->Owner().name + " is pooled already");
    Track(*ppitem);
    (*poolDictionary)[ppitem->original].push_back(ppitem);
    ppitem->Owner().SetActive(false);
}

int poolCount() {
    return int(poolDictionary->size());
}

}  // namespace TROV::Pool
