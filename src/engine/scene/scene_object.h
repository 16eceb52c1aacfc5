#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

namespace detail {

/// Which of the concrete types of components met so far are of some kind.
class KindTable {
public:
    enum class Answer { Unknown, No, Yes };

    Answer Find(const std::type_info& type) const;
    void Add(const std::type_info& type, bool isOfTheKind);

private:
    /// The address of a type, with its lowest bit set if the type is of the kind; 0 where free.
    std::vector<std::uintptr_t> slots;
    std::size_t used = 0;
};

/// The component as a `T`, or null. Looking up a kind of component mostly meets others, and a `dynamic_cast`
/// that fails walks the whole class tree and compares type names; so whether each concrete type is a `T` is
/// kept, per thread, and the cast is made only for those that are.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        thread_local KindTable known;
        if (!component) return nullptr;
        const std::type_info& type = typeid(*component);
        switch (known.Find(type)) {
            case KindTable::Answer::No: return nullptr;
            case KindTable::Answer::Yes: return dynamic_cast<T*>(component);
            case KindTable::Answer::Unknown: break;
        }
        T* const match = dynamic_cast<T*>(component);
        known.Add(type, match != nullptr);
        return match;
    }
}

}  // namespace detail

/// A named thing in a scene: a transform and the components that give it behaviour. Components are looked
/// up by class, base class or interface, in the order in which they were added.
class SceneObject final : public Referable {
public:
    std::string name;
    std::string tag;

    Transform& GetTransform() const { return transform; }
    Scene& GetScene() const { return *scene; }

    int Layer() const { return layer; }
    /// Throws `std::out_of_range` unless it is one of the `kLayerCount` layers.
    void SetLayer(int newLayer);

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and everything above it are switched on, and it is no longer being built.
    bool IsActive() const { return active; }
    /// The creation, enable and disable hooks that this brings about have run when it returns.
    void SetActive(bool on);

    /// A new last child, at this object's origin and on its layer.
    SceneObject& AddChild(std::string childName, glm::vec3 localPosition = {});

    /// On an active object the component is created and enabled before this returns.
    template <std::derived_from<Component> T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    /// `configure` sets the component's fields before any of its hooks runs.
    template <std::derived_from<Component> T, std::invocable<T&> Configure>
    T& Add(Configure&& configure) {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
        configure(component);
        Wake(component);
        return component;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = detail::ComponentAs<T>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    Refs<T> GetAll() const {
        Refs<T> found;
        AppendTo(found);
        return found;
    }

    /// On this object, or else on the nearest one above it that has one, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Transform* at = &transform; at; at = at->parent) {
            if (auto match = at->owner.Get<T>()) return match;
        }
        return {};
    }

    /// On this object and below it, parents before children. This object always counts; with
    /// `Inactive::Skip`, branches below it that are switched off do not.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Visit(inactive, [&](const SceneObject& object) { return !(found = object.Get<T>()); });
        return found;
    }
    template <class T>
    Refs<T> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        Refs<T> found;
        Visit(inactive, [&](const SceneObject& object) {
            object.AppendTo(found);
            return true;
        });
        return found;
    }

private:
    friend class Component;
    friend class ContactDispatcher;
    friend class Transform;
    friend class World;

    SceneObject(std::string name, Scene& scene) : name(std::move(name)), transform(*this), scene(&scene) {}

    Component& Attach(std::unique_ptr<Component> component);
    static void Wake(Component& component);
    /// Walks the subtree for as long as `visitor` returns true, and tells whether it got to the end.
    bool Visit(Inactive inactive, const std::function<bool(SceneObject&)>& visitor) const;

    template <class T>
    void AppendTo(Refs<T>& found) const {
        for (const auto& component : components) {
            if (auto* match = detail::ComponentAs<T>(component.get())) found.emplace_back(match);
        }
    }

    mutable Transform transform;
    Scene* scene;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool beingBuilt = false;
    bool doomed = false;  ///< To be destroyed at the end of the frame.
    bool dying = false;
};

inline Transform& Component::GetTransform() const {
    return ownerObject->GetTransform();
}

/// A new root object in the active scene.
SceneObject& CreateObject(std::string name, glm::vec3 position = {});

/// Objects made inside `build` stay asleep until it returns and are then woken together, so that their
/// creation hooks see all their data. Scenes and templates are built this way. A build inside another
/// becomes part of the outer one.
void Build(const std::function<void()>& build);

/// Destroys at the end of the frame, or of the first frame by which `delay` game seconds have passed.
/// A dead or empty handle is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0.0f);
void Destroy(Ref<Component> component, float delay = 0.0f);

/// Runs the hooks and kills the handles before it returns. The memory stays until the end of the frame,
/// so a hook may destroy its own object.
void DestroyNow(Ref<SceneObject> object);
void DestroyNow(Ref<Component> component);

/// Makes the object a root that no scene load destroys.
void KeepAcrossScenes(SceneObject& object);

/// The roots of the open scenes in order, then those that are kept across scenes.
Refs<SceneObject> RootObjects();

/// The first active object of this name or tag, parents before children.
Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindObjectWithTag(std::string_view tag);

/// Every component of this kind, in hierarchy order. It walks all scenes: not for every frame.
template <class T>
Refs<T> FindAll(Inactive inactive = Inactive::Skip) {
    Refs<T> found;
    for (const auto& root : RootObjects()) {
        if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
        const Refs<T> below = root->GetAllInChildren<T>(inactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    for (const auto& root : RootObjects()) {
        if (inactive == Inactive::Skip && !root->IsActiveSelf()) continue;
        if (auto found = root->GetInChildren<T>(inactive)) return found;
    }
    return {};
}

}  // namespace engine
