#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input_source.h"
#include "engine/scene/project.h"

namespace engine {

struct Runtime;

/// Shows the open scenes; a window, usually.
class Display {
public:
    virtual ~Display() = default;

    /// Called once a frame, when everything stands where it should be seen.
    virtual void Draw() = 0;
};

/// `../share/rattletrap`, seen from the running program.
std::filesystem::path DefaultAssetFolder();

/// Everything that an engine is given. With the defaults it has no window and repeats exactly.
struct EngineSettings {
    Project project;
    std::filesystem::path dataFolder;  ///< Made if it is missing.
    std::filesystem::path assetFolder = DefaultAssetFolder();
    glm::ivec2 screenSize{1080, 1920};
    std::uint64_t seed = 1;
    bool devKeys = false;  ///< Whether keyboard keys reach game code.

    std::shared_ptr<Clock> clock = std::make_shared<FixedClock>();
    std::shared_ptr<InputSource> input;
    std::shared_ptr<Display> display;
    log::Sink logSink;
    Services services;
};

/// The running game. There is one at a time, on one thread, and the free functions of this namespace
/// reach it. Destroying it is quitting; making another on the same data folder is a restart.
class Engine {
public:
    /// Opens the preferences and an empty scene. Throws when the data folder cannot be used.
    explicit Engine(EngineSettings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs the start hooks and builds the first scene of the build list.
    void Start();
    void RunFrame();
    /// Runs frames until the game is asked to quit.
    void Run();
    bool HasQuit() const;

private:
    std::unique_ptr<Runtime> runtime;
};

}  // namespace engine
