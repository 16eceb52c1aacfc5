#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

// Searches through the hierarchy. `Add_DelayedAct` is with the service behind it, in centralizer.h.
namespace BehaviourExtender {

/// On the transform's own object, or else on the nearest one above it that has one.
template <class T>
engine::Ref<T> GetHigherComponent(const engine::Transform& transform) {
    return transform.Owner().GetInParents<T>();
}

template <class T>
engine::Ref<T> GetHigherComponent(const engine::Component& component) {
    return GetHigherComponent<T>(component.GetTransform());
}

/// Appends the first `T` of `root` and of each object below it, active or not, parents before children.
template <class T>
engine::Refs<T>& GetAll(const engine::Transform& root, engine::Refs<T>& tlist) {
    if (const auto first = root.Owner().Get<T>()) tlist.push_back(first);
    for (const auto& child : root.Children()) GetAll(*child, tlist);
    return tlist;
}

template <class T>
engine::Refs<T> GetAll(const engine::Transform& root) {
    engine::Refs<T> found;
    GetAll(root, found);
    return found;
}

/// Logs once each the name of every shader that an enabled renderer uses, whatever the arguments.
void SearchShader(const engine::Component& component, std::string_view shaderName = "Lit");

}  // namespace BehaviourExtender
