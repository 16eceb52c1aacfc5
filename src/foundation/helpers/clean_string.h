#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace CleanString {

/// Removes the spaces, but not tabs or line breaks, and logs the result.
inline std::string CleanWhiteSpace(std::string text) {
    std::erase(text, ' ');
    engine::log::Info(text);
    return text;
}

/// Whether `og` is exactly the header followed by the target.
constexpr bool Compare(std::string_view og, std::string_view header_ontarget, std::string_view target) {
    return og.starts_with(header_ontarget) && og.substr(header_ontarget.size()) == target;
}

}  // namespace CleanString
