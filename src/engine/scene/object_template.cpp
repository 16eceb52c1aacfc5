#include "engine/scene/object_template.h"

#include <stdexcept>

#include "engine/internal/runtime.h"

namespace engine {

struct ObjectTemplate::Recipe {
    Recipe(std::string name, std::function<void(SceneObject&)> furnish)
        : name(std::move(name)), furnish(std::move(furnish)) {}
    Recipe(const Recipe&) = delete;
    Recipe& operator=(const Recipe&) = delete;
    // The prototype goes with the last copy of its template, or templates made for each level would pile up.
    ~Recipe() {
        if (prototype) Destroy(prototype);
    }

    std::string name;
    std::function<void(SceneObject&)> furnish;
    Ref<SceneObject> prototype;
};

ObjectTemplate::ObjectTemplate(std::string name, std::function<void(SceneObject&)> furnish)
    : recipe(std::make_shared<Recipe>(std::move(name), std::move(furnish))) {}

ObjectTemplate::Recipe& ObjectTemplate::GetRecipe() const {
    if (!recipe) throw std::logic_error("used an unset template");
    return *recipe;
}

const std::string& ObjectTemplate::Name() const {
    return GetRecipe().name;
}

SceneObject& ObjectTemplate::Instantiate(Ref<Transform> parent) const {
    return Make(parent, [](Transform&) {});
}

SceneObject& ObjectTemplate::Instantiate(glm::vec3 position, glm::quat rotation,
                                         Ref<Transform> parent) const {
    return Make(parent, [&](Transform& root) { root.SetPose(position, rotation); });
}

SceneObject& ObjectTemplate::Make(Ref<Transform> parent, const std::function<void(Transform&)>& place) const {
    SceneObject* root = nullptr;
    Build([&] {
        // It is furnished on its own, so that every instance comes out the same wherever it goes.
        root = &CreateObject(Name());
        GetRecipe().furnish(*root);
        root->GetTransform().SetParent(parent, /*keepWorldPose=*/false);
        place(root->GetTransform());
    });
    return *root;
}

const SceneObject& ObjectTemplate::Prototype() const {
    Recipe& own = GetRecipe();
    if (!own.prototype) own.prototype = Runtime::Current().world.BuildPrototype(own.name, own.furnish);
    return *own.prototype;
}

}  // namespace engine
