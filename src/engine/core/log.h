#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine::log {

enum class Level { Info, Warning, Error };

/// Receives every line as it was written, rich-text tags included.
using Sink = std::function<void(Level, std::string_view)>;

/// Hands the line to the running engine's sink, or to the standard error stream when none runs.
void Write(Level level, std::string_view text);

inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

/// Logs the exception being handled as an error that begins with `where`.
void CurrentException(std::string_view where);

/// Runs `action`; what it throws is logged and goes no further. Returns whether it ran to its end.
template <class Action>
bool Guard(std::string_view where, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        CurrentException(where);
        return false;
    }
}

}  // namespace engine::log
