#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/color.h"

/// The tools library's rich-text tags and coloured log.
namespace StringExtensions {

std::string Bold(std::string_view text);
std::string Italic(std::string_view text);
std::string Underline(std::string_view text);
std::string Strikethrough(std::string_view text);
std::string SetColor(std::string_view text, engine::Color color);

namespace detail {
void LogText(std::string_view text, engine::Color color);
}

/// Returns the message, so that a call can wrap an expression. Channels are truncated, not rounded.
template <class Message>
Message Log(Message message, engine::Color color = engine::colors::kWhite) {
    detail::LogText(fmt::to_string(message), color);
    return message;
}

template <class Message>
Message Log(Message message, float r, float g, float b) {
    return Log(std::move(message), {r, g, b});
}

}  // namespace StringExtensions
