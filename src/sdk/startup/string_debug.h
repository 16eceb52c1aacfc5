#pragma once

#include <string_view>

namespace VantorSDK {

/// A module writes the messages whose level is no higher than its own.
enum class LogLevel { None = 0, Critical = 1, Important = 2, All = 3 };

namespace StringDebug {

/// `color` is six hexadecimal digits.
void Log(std::string_view text, std::string_view color);
void Log(std::string_view text);

}  // namespace StringDebug
}  // namespace VantorSDK
