/*
 * Connects the public interface to the `Runtime`. An `Engine` owns one, while most of the free
 * functions reach it through `Runtime::Current`, which throws when no engine is running.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/type_name.h"
#include "engine/internal/runtime.h"

namespace engine {

Engine::Engine(EngineSettings settings) : runtime(std::make_unique<Runtime>(std::move(settings))) {}

// Defined here because destroying the `unique_ptr` needs the complete `Runtime`, which the header
// only declares.
Engine::~Engine() = default;

void Engine::Start() {
    runtime->sceneLoader.OpenFirstScene();
}

void Engine::RunFrame() {
    runtime->RunFrame();
}

void Engine::Run() {
    while (!HasQuit()) RunFrame();
}

bool Engine::HasQuit() const {
    return runtime->input.quit;
}

std::filesystem::path DefaultAssetFolder() {
    // Relies on Linux's `/proc`. A program at `/opt/game/bin/run` gets
    // `/opt/game/share/rattletrap`.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/rattletrap";
}

glm::vec2 ScreenSize() {
    return Runtime::Current().settings.screenSize;
}

const std::filesystem::path& DataFolder() {
    return Runtime::Current().settings.dataFolder;
}

const std::filesystem::path& AssetFolder() {
    return Runtime::Current().settings.assetFolder;
}

const std::string& ApplicationVersion() {
    return CurrentProject().version;
}

const Project& CurrentProject() {
    return Runtime::Current().settings.project;
}

int LayerNamed(std::string_view name) {
    const auto& layers = CurrentProject().layers;
    const auto found = layers.find(name);
    return found == layers.end() ? -1 : found->second;
}

Preferences& Prefs() {
    return *Runtime::Current().preferences;
}

System& detail::AdoptSystem(std::unique_ptr<System> system) {
    // The reference is to the system itself, not to its slot, so it survives growth of the vector.
    // The order of adoption is also the order of turns within a phase.
    return *Runtime::Current().systems.emplace_back(std::move(system));
}

const Services& detail::CurrentServices() {
    return Runtime::Current().settings.services;
}

void detail::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error(fmt::format("the engine was given no service {}", TypeName(type)));
}

}  // namespace engine
