#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The pieces between the separators, empty ones included; so there is always at least one.
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}
