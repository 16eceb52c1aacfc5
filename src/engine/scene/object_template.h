#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace engine {

/// A recipe for a scene object: a function that furnishes a sleeping root. Copies of a template are the
/// same template, and compare and hash as such, so keep one where identity matters (as the key of a pool).
class ObjectTemplate {
public:
    /// No template; using it throws.
    ObjectTemplate() = default;
    ObjectTemplate(std::string name, std::function<void(SceneObject& root)> furnish);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const ObjectTemplate&) const = default;

    const std::string& Name() const;

    /// A new instance, with the template's pose as its local pose. Unless it is inactive or part of a
    /// larger build, it has been created and enabled when this returns.
    SceneObject& Instantiate(Ref<Transform> parent = {}) const;
    /// The same, at a pose in the world.
    SceneObject& Instantiate(glm::vec3 position, glm::quat rotation, Ref<Transform> parent = {}) const;

    /// An instance that is never woken and belongs to no open scene, for reading the template's fields.
    const SceneObject& Prototype() const;

private:
    friend struct std::hash<ObjectTemplate>;
    struct Recipe;

    Recipe& GetRecipe() const;
    SceneObject& Make(Ref<Transform> parent, const std::function<void(Transform&)>& place) const;

    std::shared_ptr<Recipe> recipe;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectTemplate> {
    std::size_t operator()(const engine::ObjectTemplate& value) const noexcept {
        return std::hash<const void*>{}(value.recipe.get());
    }
};
