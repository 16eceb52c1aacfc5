/*
 * Opens scenes from the project's build list, the first one at the start and the others on
 * request. The free functions check the index or name and queue a request; `CarryOutRequests`
 * opens what is due, and `Furnish` runs the scene's build function and then raises `onLoaded`. The
 * index is not checked again after queuing, so requests have to come through those functions.
 */
#include "engine/scene/scene.h"

#include "engine/core/internal/allocator.h"
#include "engine/internal/runtime.h"

namespace engine {
namespace {

const std::vector<SceneDefinition>& BuildList() {
    return CurrentProject().buildList;
}

}  // namespace

void SceneLoader::OpenFirstScene() {
    World& world = Runtime::Current().world;
    // The scene that is already active takes over the first entry's name and index before the
    // hooks run, and is furnished after them.
    if (!BuildList().empty()) world.RenameActiveScene(BuildList().front().name, 0);
    for (const auto& hook : CurrentProject().startHooks) log::Guard("Start hook", hook);
    if (!BuildList().empty()) Furnish(world.ActiveScene(), LoadMode::Single);
}

void SceneLoader::Request(int buildIndex, LoadMode mode, std::shared_ptr<SceneLoad> background) {
    if (mode == LoadMode::Single && !background) {
        // This drops earlier additive requests too: additive 1, single 2, single 3 leaves just 3,
        // while single 2, additive 3 keeps both. Background requests stay, because their callers
        // hold a `SceneLoad` and watch its progress.
        std::erase_if(requests, [](const LoadRequest& earlier) { return !earlier.background; });
    }
    requests.push_back({buildIndex, mode, std::move(background)});
}

void SceneLoader::CarryOutRequests() {
    // The queue is emptied first, so a load requested while a scene opens waits for the next call,
    // and pushing a request back does not disturb the loop.
    for (LoadRequest& request : std::exchange(requests, {})) {
        SceneLoad* load = request.background.get();
        // A background load goes from 0 to 0.9 in its first pass and opens in a later one, once
        // `allowActivation` is set; until then it is queued again each time.
        if (!load || (load->progress >= SceneLoad::kReady && load->allowActivation)) {
            Open(request);
        } else {
            // Scenes are code, so there is nothing to read ahead: a load is ready after one frame.
            load->progress = SceneLoad::kReady;
            requests.push_back(std::move(request));
        }
    }
}

void SceneLoader::Open(const LoadRequest& request) {
    World& world = Runtime::Current().world;
    const std::string& name = BuildList()[request.buildIndex].name;
    if (request.mode == LoadMode::Single) {
        world.ReplaceScenes(name, request.buildIndex,
                            [this](const Scene& scene) { onUnloaded.Raise(scene); });
        Furnish(world.ActiveScene(), request.mode);
    } else {
        Furnish(world.OpenScene(name, request.buildIndex), request.mode);
    }
    // Set last, so handlers of `onLoaded` still see the load as not done.
    if (request.background) request.background->progress = 1.0f;
}

void SceneLoader::Furnish(Scene& scene, LoadMode mode) {
    World& world = Runtime::Current().world;
    Scene& active = world.ActiveScene();
    // New root objects join the active scene, so an additive scene has to be active while it is
    // built. The earlier one is put back before `onLoaded` is raised.
    world.SetActiveScene(scene);
    log::Guard(fmt::format("Scene \"{}\"", scene.Name()),
               [&] { world.Build(BuildList()[scene.BuildIndex()].build); });
    ReturnFreedMemory();
    world.SetActiveScene(active);
    onLoaded.Raise(scene, mode);
}

namespace scenes {
namespace {

SceneLoader& Loader() {
    return Runtime::Current().sceneLoader;
}

bool CanLoad(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < CountInBuildList()) return true;
    log::Error("The build list has no scene {}", buildIndex);
    return false;
}

bool CanLoad(std::string_view name) {
    if (BuildIndexOf(name) >= 0) return true;
    log::Error("The build list has no scene \"{}\"", name);
    return false;
}

}  // namespace

Scene& Active() {
    return Runtime::Current().world.ActiveScene();
}

int CountInBuildList() {
    return static_cast<int>(BuildList().size());
}

int BuildIndexOf(std::string_view name) {
    // Of two scenes with the same name, the first in the list is found.
    const auto found = std::ranges::find(BuildList(), name, &SceneDefinition::name);
    return found == BuildList().end() ? -1 : static_cast<int>(found - BuildList().begin());
}

void Load(int buildIndex, LoadMode mode) {
    if (CanLoad(buildIndex)) Loader().Request(buildIndex, mode, nullptr);
}

void Load(std::string_view name, LoadMode mode) {
    // Checking the name here makes the error in the log show it, rather than the index -1.
    if (CanLoad(name)) Load(BuildIndexOf(name), mode);
}

std::shared_ptr<SceneLoad> LoadInBackground(int buildIndex, LoadMode mode) {
    if (!CanLoad(buildIndex)) return nullptr;
    auto load = std::make_shared<SceneLoad>();
    Loader().Request(buildIndex, mode, load);
    return load;
}

std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name, LoadMode mode) {
    return CanLoad(name) ? LoadInBackground(BuildIndexOf(name), mode) : nullptr;
}

Event<const Scene&, LoadMode>& OnLoaded() {
    return Loader().onLoaded;
}

Event<const Scene&>& OnUnloaded() {
    return Loader().onUnloaded;
}

}  // namespace scenes
}  // namespace engine
