#pragma once

/// The tools library's limits on what can be bought.
namespace Stats {

inline constexpr int MAX_PURCHASE_LEVEL = 2;
inline constexpr int MAX_ID = 6;

inline void Initialize() {}

}  // namespace Stats
