/*
 * Packs a choice of layers into one 32-bit word and combines such choices with bitwise operators.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

/// A set of layers, one bit each.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= Bit(layer);
        return mask;
    }

    constexpr bool Contains(int layer) const { return (bits & Bit(layer)) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

private:
    static constexpr std::uint32_t Bit(int layer) {
        // Shifting by a negative count or by 32 and more is undefined, so a number out of range
        // gives no bit: `Of` skips it, and `Contains(-1)` is false even for `All()`. Layer 3 gives
        // 8.
        return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
    }
};

/// The layer that the project gives this name, or -1.
int LayerNamed(std::string_view name);

}  // namespace engine
