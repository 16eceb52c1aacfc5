#pragma once

#include <string_view>

/// The kind of a vehicle part. Its number is also the index of its shop tab and its pools, and the hundreds
/// digit of its code in a saved layout.
enum class PartType { Cockpit = 0, Block = 1, Wheel = 2, Weapon = 3 };

inline constexpr int kPartTypeCount = 4;

constexpr std::string_view NameOf(PartType type) {
    switch (type) {
        case PartType::Cockpit: return "Cockpit";
        case PartType::Block: return "Block";
        case PartType::Wheel: return "Wheel";
        case PartType::Weapon: return "Weapon";
    }
    return {};
}
