/*
 * Runs an engine inside a test frame by frame, with pointer gestures fed in through the scripted
 * input and followed by the frames that take them in. The constructor puts the clock, input and
 * log sink into the settings, from which `Start` builds each new engine. The collected log lines
 * outlive a restart, and errors that the test has not taken become failures at destruction.
 */
#include "support/test_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include <gtest/gtest.h>

namespace test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "rattletrap-XXXXXX";
    // `mkdtemp` writes the chosen name over the six X's, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code given, a failed removal does not throw from the destructor.
    std::filesystem::remove_all(path, ignored);
}

TestEngine::TestEngine(engine::EngineSettings given) : settings(std::move(given)) {
    if (settings.dataFolder.empty()) settings.dataFolder = folder.Path();
    settings.clock = clock;
    settings.input = input;
    settings.logSink = [this](engine::log::Level level, std::string_view text) {
        lines.push_back({level, std::string(text)});
        if (level == engine::log::Level::Error) errors.emplace_back(text);
    };
    Start();
}

TestEngine::TestEngine(engine::Project project)
    : TestEngine(engine::EngineSettings{.project = std::move(project)}) {}

TestEngine::~TestEngine() {
    constexpr std::size_t kMostReported = 5;
    // Stopping the engine first lets errors logged during its shutdown count too.
    running.reset();
    errors.resize(std::min(errors.size(), kMostReported));
    for (const std::string& error : errors) ADD_FAILURE() << "Logged error: " << error;
}

void TestEngine::Start() {
    running.emplace(settings);
    running->Start();
}

void TestEngine::Restart(const std::function<void()>& whileStopped) {
    running.reset();
    input->Poll();
    if (whileStopped) whileStopped();
    Start();
}

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) running->RunFrame();
}

void TestEngine::Run(float seconds) {
    Step(static_cast<int>(std::lround(seconds / clock->frameTime)));
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, float timeLimit) {
    // Tested before the first frame, so a condition that already holds costs none, and once more
    // after the last.
    for (double waited = 0.0; !condition(); waited += clock->frameTime) {
        if (waited >= timeLimit) return false;
        Step();
    }
    return true;
}

void TestEngine::Press(glm::vec2 at) {
    input->Press(at);
    Step();
}

void TestEngine::MoveTo(glm::vec2 to, int frames) {
    const glm::vec2 from = input->Position();
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames the pointer stands at 1/4, 1/2, 3/4 and then exactly at `to`.
        input->MoveTo(glm::mix(from, to, float(i) / float(frames)));
        Step();
    }
}

void TestEngine::Release() {
    input->Release();
    Step();
}

void TestEngine::Click(glm::vec2 at) {
    Press(at);
    Release();
}

void TestEngine::Drag(glm::vec2 from, glm::vec2 to, int frames) {
    // A drag of 6 frames takes 8 in all, as the press and the release run one each.
    Press(from);
    MoveTo(to, frames);
    Release();
}

std::vector<std::string> TestEngine::TakeErrors() {
    return std::exchange(errors, {});
}

std::vector<std::string> TestEngine::Lines(engine::log::Level level) const {
    std::vector<std::string> found;
    for (const Line& line : lines) {
        if (line.level == level) found.push_back(line.text);
    }
    return found;
}

int TestEngine::CountLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const Line& line) { return line.text.find(text) != line.text.npos; }));
}

}  // namespace test
