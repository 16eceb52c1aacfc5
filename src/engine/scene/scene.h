#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Transform;

/// An open scene: the objects that are unloaded together.
class Scene final : public Referable {
public:
    const std::string& Name() const { return name; }
    /// -1 for a scene that is not in the build list.
    int BuildIndex() const { return buildIndex; }

private:
    friend class Transform;
    friend class World;

    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

    std::string name;
    int buildIndex;
    std::vector<Transform*> roots;
};

enum class LoadMode { Single, Additive };

/// A scene load in the background.
struct SceneLoad {
    /// The progress at which a load waits for `allowActivation`.
    static constexpr float kReady = 0.9f;

    bool allowActivation = true;
    float progress = 0.0f;  ///< 1 once the scene is open.

    bool IsDone() const { return progress >= 1.0f; }
};

namespace scenes {

/// The scene that new root objects join: the last one loaded singly, or the one being built.
Scene& Active();
int CountInBuildList();
/// -1 when the build list has no such scene.
int BuildIndexOf(std::string_view name);

/// Asks for a load at the start of the next frame, so the caller's code runs on. Of several single loads
/// in one frame the last wins. A scene that is not in the build list only logs an error.
void Load(int buildIndex, LoadMode mode = LoadMode::Single);
void Load(std::string_view name, LoadMode mode = LoadMode::Single);

/// Null, after an error in the log, for a scene that is not in the build list.
std::shared_ptr<SceneLoad> LoadInBackground(int buildIndex, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Single);

/// Raised after the scene's creation and enable hooks, before its first-frame hooks.
Event<const Scene&, LoadMode>& OnLoaded();
/// Raised after the scene's objects have been destroyed, before the next scene is built.
Event<const Scene&>& OnUnloaded();

}  // namespace scenes
}  // namespace engine
