/*
 * Implements the lookup, layers, activity and subtree walk of scene objects, together with a small
 * hash table that remembers which concrete types are of some kind. Creating, building and
 * destroying are handed to the current `World`. A component is attached first, then configured and
 * only then woken, so its hooks find it owned and with its fields set.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/internal/runtime.h"

namespace engine {
namespace detail {
namespace {

// The flag shares a slot with the address, so it has to be masked off before an entry is compared
// or hashed.
constexpr std::uintptr_t kOfTheKind = 1;

std::uintptr_t AddressOf(const std::type_info& type) {
    // A type's description is aligned, which leaves its lowest bit for the answer.
    return reinterpret_cast<std::uintptr_t>(&type);
}

/// Where to start looking for the type among `size` slots, a power of two.
std::size_t Home(std::uintptr_t address, std::size_t size) {
    // The shift drops low bits that hardly differ between aligned addresses, and the mask replaces
    // a remainder: 16 slots give the mask 15. With no slots the mask would let any index through,
    // so callers make sure that there are some.
    return static_cast<std::size_t>(((address >> 3) * 0x9E3779B97F4A7C15ull) >> 32) & (size - 1);
}

}  // namespace

KindTable::Answer KindTable::Find(const std::type_info& type) const {
    if (slots.empty()) return Answer::Unknown;
    const std::uintptr_t address = AddressOf(type);
    // Steps on from slot to slot, wrapping at the end. The loop ends because `Add` always leaves
    // free slots.
    for (std::size_t at = Home(address, slots.size());; at = (at + 1) & (slots.size() - 1)) {
        if (slots[at] == 0) return Answer::Unknown;
        if ((slots[at] & ~kOfTheKind) == address) return slots[at] & kOfTheKind ? Answer::Yes : Answer::No;
    }
}

// The type must not be in the table yet, as no duplicate is looked for; `ComponentAs` adds one
// only after `Find` answered `Unknown`.
void KindTable::Add(const std::type_info& type, bool isOfTheKind) {
    // At most half full, so that a search soon meets a free slot.
    if (2 * (used + 1) > slots.size()) {
        // The first entry makes 16 slots, which hold 8 entries; the ninth doubles them to 32. The
        // old entries are placed anew because their home slots depend on the size.
        std::vector<std::uintptr_t> old =
            std::exchange(slots, std::vector<std::uintptr_t>(std::max<std::size_t>(16, 2 * slots.size())));
        for (const std::uintptr_t entry : old) {
            if (entry == 0) continue;
            std::size_t at = Home(entry & ~kOfTheKind, slots.size());
            while (slots[at] != 0) at = (at + 1) & (slots.size() - 1);
            slots[at] = entry;
        }
    }
    const std::uintptr_t address = AddressOf(type);
    std::size_t at = Home(address, slots.size());
    while (slots[at] != 0) at = (at + 1) & (slots.size() - 1);
    slots[at] = address | (isOfTheKind ? kOfTheKind : 0);
    ++used;
}

}  // namespace detail

namespace {

World& TheWorld() {
    return Runtime::Current().world;
}

// Depth first, with `field` choosing between name and tag. An object's own switch is enough to
// test, since the walk never goes below one that is switched off.
Ref<SceneObject> FindActive(const Refs<SceneObject>& tops, std::string SceneObject::*field,
                            std::string_view wanted) {
    for (const auto& top : tops) {
        if (!top->IsActiveSelf()) continue;
        if ((*top).*field == wanted) return top;
        Refs<SceneObject> children;
        for (const auto& child : top->GetTransform().Children()) children.emplace_back(child->Owner());
        if (auto found = FindActive(children, field, wanted)) return found;
    }
    return {};
}

}  // namespace

void SceneObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= kLayerCount) {
        throw std::out_of_range(fmt::format("there is no layer {}", newLayer));
    }
    // Watchers hear only of a real change. Children keep the layers they have.
    if (std::exchange(layer, newLayer) == newLayer) return;
    for (TransformWatcher* watcher : transform.watchers) watcher->OnRelayered(transform);
}

void SceneObject::SetActive(bool on) {
    // A dying object still records the switch, but no hooks are set off by it.
    if (std::exchange(activeSelf, on) != on && !dying) World::UpdateActivity({this});
}

SceneObject& SceneObject::AddChild(std::string childName, glm::vec3 localPosition) {
    SceneObject& child = TheWorld().CreateObject(std::move(childName), &*Ref(transform));
    // Written directly rather than through `SetLayer`, so no watcher is told.
    child.layer = layer;
    child.transform.SetLocalPosition(localPosition);
    return child;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (dying) throw std::logic_error(fmt::format("\"{}\" is being destroyed", name));
    component->ownerObject = this;
    // From here on the object owns the component and lookups can find it, even before `Add` has
    // configured it.
    return *components.emplace_back(std::move(component));
}

void SceneObject::Wake(Component& component) {
    // Creation comes first, so that enabling can rely on what it set up.
    component.CreateIfDue();
    component.EnableOrDisableIfDue();
}

bool SceneObject::Visit(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) const {
    // A false from the visitor ends the walk at every level above. A branch that is skipped counts
    // as true, so its siblings are still visited.
    return visitor(transform.Owner()) && std::ranges::all_of(transform.children, [&](const Transform* child) {
               const SceneObject& object = child->Owner();
               return (inactive == Inactive::Skip && !object.activeSelf) || object.Visit(inactive, visitor);
           });
}

SceneObject& CreateObject(std::string name, glm::vec3 position) {
    SceneObject& object = TheWorld().CreateObject(std::move(name), nullptr);
    // A root has no parent, so its local position is also its position in the world.
    object.GetTransform().SetLocalPosition(position);
    return object;
}

void Build(const std::function<void()>& build) {
    TheWorld().Build(build);
}

void Destroy(Ref<SceneObject> object, float delay) {
    // Of the two handles, one names what is to go and the other stays empty.
    TheWorld().DestroyLater(object, nullptr, delay);
}

void Destroy(Ref<Component> component, float delay) {
    TheWorld().DestroyLater(nullptr, component, delay);
}

void DestroyNow(Ref<SceneObject> object) {
    TheWorld().DestroyObjects({object});
}

void DestroyNow(Ref<Component> component) {
    // The handle is dereferenced here, so an empty one has to be caught first.
    if (component) TheWorld().DestroyComponent(*component);
}

void KeepAcrossScenes(SceneObject& object) {
    TheWorld().KeepAcrossScenes(object);
}

Refs<SceneObject> RootObjects() {
    return TheWorld().Roots();
}

Ref<SceneObject> FindObject(std::string_view name) {
    return FindActive(RootObjects(), &SceneObject::name, name);
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
    return FindActive(RootObjects(), &SceneObject::tag, tag);
}

}  // namespace engine
