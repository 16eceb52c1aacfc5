/*
 * Turns the command line into `Options`, with CLI11 splitting the arguments and small parsers here
 * checking the values. Each parser either returns a usable value or throws `UsageError` with a
 * message that names its option. Defaults that depend on the environment are filled in last.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {
namespace {

constexpr int kLargestSide = 16384;

// Gives a number only if the whole text is one: "12px" stops early, "" has no digits, and a value
// too large for the type is an error. Leading spaces and a plus sign are refused as well.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// Whatever fails to parse becomes 0, which the lower bound then refuses, so one check covers every
// mistake. "540" has no cross and gets height 0; in "540x960x2" the height would be "960x2", which
// is no number.
glm::ivec2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = ParseWhole<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : ParseWhole<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) >= 1 && std::max(width, height) <= kLargestSide) return {width, height};
    throw UsageError(
        fmt::format("--size needs two numbers from 1 to {}, as in 540x960, not '{}'", kLargestSide, text));
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseWhole<std::uint64_t>(text)) return *seed;
    throw UsageError(fmt::format("--seed needs a whole number from 0 to 2^64 - 1, not '{}'", text));
}

// An empty name is refused because `ParseOptions` takes an empty folder to mean that none was
// given.
std::filesystem::path ParseFolder(std::string_view text) {
    if (text.empty()) throw UsageError("--data-dir needs the name of a folder");
    return text;
}

std::filesystem::path DefaultDataFolder() {
    const char* const data = std::getenv("XDG_DATA_HOME");
    // A relative `XDG_DATA_HOME` is passed over in favour of `HOME`, as the XDG rules want an
    // absolute path.
    if (data && data[0] == '/') return std::filesystem::path(data) / "rattletrap";
    const char* const home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::filesystem::path(home) / ".local/share/rattletrap";
    throw UsageError("--data-dir is needed when neither XDG_DATA_HOME nor HOME is set");
}

void Describe(CLI::App& parser, Options& options) {
    const auto addOption = [&](const char* name, const char* form, auto& field, auto parse,
                               const char* help) {
        // Runs during parsing, when `addOption` has long returned. So `parse` is captured by
        // value, while `field` refers to the caller's options, which must outlive the parser's
        // work.
        const auto store = [&field, parse](const std::string& text) { field = parse(text); };
        parser.add_option_function<std::string>(name, store, help)->type_name(form);
    };
    addOption("--data-dir", "DIR", options.dataFolder, ParseFolder,
              "Where progress is saved (default: $XDG_DATA_HOME/rattletrap)");
    addOption("--size", "WxH", options.windowSize, ParseSize,
              "The window's size, shrunk to fit the desktop (default: 540x960)");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    addOption("--seed", "N", options.seed, ParseSeed, "The seed of the random numbers (default: a new one)");
    parser.add_flag("--verbose", options.verbose, "Show every log line, not only warnings and errors");
    parser.add_flag("--dev-keys", options.devKeys, "Let the keyboard reach the development aids");
    parser.set_version_flag("--version", "rattletrap " RATTLETRAP_VERSION);
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const char* const> arguments, std::ostream& out) {
    Options options;
    CLI::App parser("Build a vehicle on a grid, then race it through zombies.", "rattletrap");
    Describe(parser, options);
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& request) {
        // `CLI::Success` derives from `CLI::ParseError`, so it must be caught first, or a request
        // for help would be reported as a mistake.
        parser.exit(request, out);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    // Looked up only when needed, so that `--data-dir` and `--help` work even with neither
    // variable set.
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    return options;
}

}  // namespace app
