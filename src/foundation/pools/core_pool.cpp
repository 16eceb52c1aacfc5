/*
 * Reuses switched-off instances, with one PoolType per template kept in a list. Pool::Instantiate
 * finds or adds the PoolType and has it ensure its holder object under the pool's root;
 * GetPoolItem then revives a free instance or builds one. Destroy offers the object to each
 * PoolType until one recognises it. Scene loads run ClearAll, after which the holders, and the
 * root if it has gone, are made again on demand.
 */
#include "foundation/pools/core_pool.h"

#include <algorithm>

#include "engine/core/static.h"
#include "engine/scene/scene.h"

namespace core {
namespace {

engine::Static<std::unique_ptr<Pool>> globalPool([] { return std::make_unique<Pool>("Global"); });

bool IsAlive(const engine::Ref<engine::SceneObject>& item) {
    return bool(item);
}

}  // namespace

Pool::PoolType::PoolType(engine::ObjectTemplate origin, engine::Transform& root) : origin(std::move(origin)) {
    EnsureParent(root);
}

int Pool::PoolType::NumberOfPoolItem() const {
    return static_cast<int>(std::ranges::count_if(_listOfPoolItems, IsAlive));
}

engine::SceneObject& Pool::PoolType::GetPoolItem(glm::vec3 position, glm::quat rotation,
                                                 engine::Ref<engine::Transform> parent) {
    const engine::Ref<engine::Transform> holder =
        parent ? parent : _parentForUnamagedPoolType->GetTransform();
    const auto place = [&](engine::Transform& transform) {
        if (parent) return transform.SetLocalPose(position, rotation);
        transform.SetPose(position, rotation);
    };

    // Handles of destroyed instances go first, because the search below dereferences the entries
    // it tests.
    std::erase_if(_listOfPoolItems, std::not_fn(IsAlive));
    const auto free =
        std::ranges::find_if(_listOfPoolItems, [](const auto& item) { return !item->IsActiveSelf(); });
    if (free != _listOfPoolItems.end()) {
        engine::SceneObject& item = **free;
        // The parent is set before the pose, since a local pose is relative to it, and activation
        // waits until the instance is in place.
        item.GetTransform().SetParent(holder);
        place(item.GetTransform());
        item.SetActive(true);
        return item;
    }

    engine::SceneObject* made = nullptr;
    engine::Build([&] {
        made = &origin.Instantiate(holder);
        place(made->GetTransform());
        _listOfPoolItems.emplace_back(made);
    });
    return *made;
}

// Only switches the instance off. It keeps its position in the list, so pushing it twice does no
// more and still returns true.
bool Pool::PoolType::PushPoolItem(engine::Ref<engine::SceneObject> item) {
    if (!item || std::ranges::count(_listOfPoolItems, item) == 0) return false;
    item->SetActive(false);
    return true;
}

bool Pool::PoolType::RemovePoolItem(engine::Ref<engine::SceneObject> item) {
    if (std::erase(_listOfPoolItems, item) == 0) return false;
    engine::Destroy(item);
    return true;
}

void Pool::PoolType::Reset() {
    // The member list is emptied before the first object is destroyed, so the loop runs over a
    // list that nothing else can reach.
    for (const auto& item : std::exchange(_listOfPoolItems, {})) engine::Destroy(item);
    engine::Destroy(_parentForUnamagedPoolType);
}

void Pool::PoolType::EnsureParent(engine::Transform& root) {
    if (!_parentForUnamagedPoolType)
        _parentForUnamagedPoolType = root.Owner().AddChild("Parent - " + origin.Name());
}

Pool::Pool(const std::string& prefix) : rootName("PoolManager - " + prefix) {
    Root();
    engine::scenes::OnLoaded().Add(this, [this](const engine::Scene&, engine::LoadMode) { ClearAll(); });
}

Pool& Pool::GlobalPoolManager() {
    return **globalPool;
}

engine::SceneObject& Pool::Instantiate(const engine::ObjectTemplate& origin, glm::vec3 position,
                                       glm::quat rotation, engine::Ref<engine::Transform> parent) {
    // Adding to a std::list leaves references to the other PoolTypes valid, even if building an
    // instance leads to another Instantiate call.
    const auto known = std::ranges::find(_listForPoolTypes, origin, &PoolType::origin);
    PoolType& type =
        known != _listForPoolTypes.end() ? *known : _listForPoolTypes.emplace_back(origin, Root());
    type.EnsureParent(Root());
    return type.GetPoolItem(position, rotation, parent);
}

void Pool::Destroy(engine::Ref<engine::SceneObject> item, bool destroyIt) {
    for (PoolType& type : _listForPoolTypes) {
        if (!(destroyIt ? type.RemovePoolItem(item) : type.PushPoolItem(item))) continue;
        // Destroying one of two living instances leaves 1 and keeps the PoolType; destroying the
        // second leaves 0 and clears it. Clear erases the entry that `type` refers to, so the loop
        // must end right after.
        if (destroyIt && type.NumberOfPoolItem() == 0) Clear(type.origin);
        return;
    }
}

bool Pool::Clear(const engine::ObjectTemplate& origin) {
    const auto type = std::ranges::find(_listForPoolTypes, origin, &PoolType::origin);
    if (type == _listForPoolTypes.end()) return false;
    type->Reset();
    _listForPoolTypes.erase(type);
    return true;
}

void Pool::ClearAll() {
    for (PoolType& type : _listForPoolTypes) type.Reset();
    _listForPoolTypes.clear();
}

engine::Transform& Pool::Root() {
    if (!_rootParentForUnmanagedPoolItem) _rootParentForUnmanagedPoolItem = engine::CreateObject(rootName);
    return _rootParentForUnmanagedPoolItem->GetTransform();
}

}  // namespace core
