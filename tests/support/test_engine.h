#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace test {

/// A new, empty folder that is removed again with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// The real engine, started, at 60 frames a second on a temporary data folder, with a scripted pointer and
/// a recorded log. An error in the log fails the test unless the test takes it.
class TestEngine {
public:
    /// The clock, input and log sink of `settings` are replaced; so is the data folder, if it is empty.
    explicit TestEngine(engine::EngineSettings settings = {});
    explicit TestEngine(engine::Project project);
    ~TestEngine();

    /// Quits, calls `whileStopped` if given, and starts a new engine on the same data folder.
    void Restart(const std::function<void()>& whileStopped = {});

    void Step(int frames = 1);
    /// Runs the whole number of frames nearest to this many real seconds.
    void Run(float seconds);
    /// Runs frames until the condition holds, and tells whether it came to that in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeLimit = 10.0f);

    // Each of these runs the frames that the gesture takes. Positions are logical screen pixels.
    void Press(glm::vec2 at);
    void MoveTo(glm::vec2 to, int frames = 1);
    void Release();
    void Click(glm::vec2 at);
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 6);

    /// The errors logged since they were last taken.
    std::vector<std::string> TakeErrors();
    /// Every line logged at this level so far.
    std::vector<std::string> Lines(engine::log::Level level) const;
    /// How many lines of any level contain the text.
    int CountLogged(std::string_view text) const;

    engine::Engine& Get() { return *running; }
    engine::FixedClock& Clock() { return *clock; }
    engine::ScriptedInput& Input() { return *input; }
    const std::filesystem::path& DataFolder() const { return settings.dataFolder; }

private:
    struct Line {
        engine::log::Level level;
        std::string text;
    };

    void Start();

    TemporaryFolder folder;
    std::vector<Line> lines;
    std::vector<std::string> errors;
    std::shared_ptr<engine::FixedClock> clock = std::make_shared<engine::FixedClock>();
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    engine::EngineSettings settings;
    std::optional<engine::Engine> running;
};

}  // namespace test
