#include "foundation/pools/object_pool.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/object_pool.h"
#include "engine/core/static.h"

namespace {

constexpr int kCapacity = 20;
constexpr int kMaxSize = 50;

using Instances = engine::ObjectPool<engine::Ref<engine::SceneObject>>;

/// The place of one ID, which is free once its owner is gone.
struct Slot {
    engine::Ref<ObjectPool> owner;
    Instances instances;
};

/// A deque, because a new instance may bring pools of its own while its pool is in use.
engine::Static<std::deque<Slot>> pools;

Slot& FreeSlot() {
    const auto free = std::ranges::find_if(*pools, [](const Slot& slot) { return !slot.owner; });
    return free != pools->end() ? *free : pools->emplace_back();
}

Instances& InstancesOf(int id) {
    if (id < 0 || id >= std::ssize(*pools) || !(*pools)[id].owner) {
        throw std::out_of_range(fmt::format("There is no pool {}", id));
    }
    return (*pools)[id].instances;
}

}  // namespace

void ObjectPool::OnCreate() {
    for (const engine::ObjectTemplate& original : templates) {
        FreeSlot() = {
            this,
            Instances({
                .create = [this, original] { return engine::Ref(original.Instantiate(GetTransform())); },
                .onReturn = [](const auto& object) { object->SetActive(false); },
                .capacity = kCapacity,
                .maxSize = kMaxSize,
            })};
    }
}

engine::SceneObject& Pool::Get(int ID) {
    Instances& instances = InstancesOf(ID);
    engine::Ref<engine::SceneObject> object;
    // A spare one may have been destroyed while it waited.
    while (!object && instances.SpareCount() > 0) object = instances.Take();
    if (!object) object = instances.Take();
    object->SetActive(true);
    return *object;
}

void Pool::Release(int ID, engine::SceneObject& object) {
    InstancesOf(ID).Return(object);
}
