#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SceneDefinition {
    std::string name;
    /// Makes the scene's objects with `CreateObject` and templates. They wake when it returns.
    std::function<void()> build;
};

/// Everything that makes the engine one particular game.
struct Project {
    std::string version = "0";
    /// Run in order before the first scene is built.
    std::vector<std::function<void()>> startHooks;
    /// The scenes by build index; the first is opened at the start.
    std::vector<SceneDefinition> buildList;
    /// Templates, texts and data assets that code asks for by name.
    std::map<std::string, std::any, std::less<>> resources;
    std::map<std::string, int, std::less<>> layers;
};

const Project& CurrentProject();

/// The resource of this name, or null when there is none or it is not exactly a `T`.
template <class T>
const T* FindResource(std::string_view name) {
    const auto& resources = CurrentProject().resources;
    const auto found = resources.find(name);
    return found == resources.end() ? nullptr : std::any_cast<T>(&found->second);
}

}  // namespace engine
