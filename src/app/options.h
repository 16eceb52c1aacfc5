#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>

#include <glm/glm.hpp>

namespace app {

struct Options {
    std::filesystem::path dataFolder;
    glm::ivec2 windowSize{540, 960};
    bool fullscreen = false;
    std::optional<std::uint64_t> seed;
    bool verbose = false;
    bool devKeys = false;
};

/// The command line makes no sense; `what()` says why, in one line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads the arguments of `main`. Gives nothing when they ask for the help or the version, which is then
/// written to `out`. Throws `UsageError`.
std::optional<Options> ParseOptions(std::span<const char* const> arguments, std::ostream& out);

}  // namespace app
