#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

/// The framework's coloured log lines, all at the information level.
namespace StringExtender {

/// The text inside a rich-text colour tag. Alpha is left out.
std::string Color(std::string_view str, engine::Color color);

void Debug(std::string_view str);
/// The code goes into the tag as it is, after the number sign.
void Debug(std::string_view str, std::string_view hexColorCode);
void Debug(std::string_view str, engine::Color color);

}  // namespace StringExtender
