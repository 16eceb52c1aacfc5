#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

/// The core library's text routines.
namespace StringOperation {

/// Removes the spaces, but neither tabs nor line breaks.
std::string TruncateAllWhiteSpace(std::string_view t_ModifiableString);

bool IsSameString(std::string_view t_String1, std::string_view t_String2, bool t_TruncateWhiteSpace = false);
/// Only the letters of ASCII have a case here.
bool IsSameStringCaseInsensitive(std::string_view t_String1, std::string_view t_String2,
                                 bool t_TruncateWhiteSpace = false);

/// "7F" for 127.5, or "7F.8" with the point, after which a whole number has no digit. Empty for a value that
/// is negative or not finite.
std::string GetHexValue(float value, bool considerDecimalPoint = false);
/// "#FF7F00". Channels are truncated, and alpha is left out.
std::string GetHexColorFromRGBColor(engine::Color color);

/// 64 lower-case hexadecimal digits.
std::string GetSha256HashedKey(std::string_view value);

/// Turns the location in each line like "Run () (at file:42)" into a link.
std::string StacktraceWithHyperlinks(std::string_view stacktraceText);

}  // namespace StringOperation
