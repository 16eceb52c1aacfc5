/*
 * Names the colours that the models share, as 0xRRGGBB constants, and groups others into three
 * settings for the look of a level. Models and default arguments refer to them by name, so a
 * changed value reaches each place that uses it.
 */
#pragma once

#include "engine/core/color.h"

/// The colours of the world.
namespace content::palette {

using engine::Color;

inline constexpr Color kBody = Color::Hex(0xF2542D);
inline constexpr Color kTrim = Color::Hex(0xFFC145);
inline constexpr Color kMetal = Color::Hex(0x5B6470);
// Also the dark of chequers, pipe mouths and gun muzzles, not of tyres alone.
inline constexpr Color kTyre = Color::Hex(0x23272E);
inline constexpr Color kGlass = Color::Hex(0x8FE3FF);

inline constexpr Color kZombieSkin = Color::Hex(0x8CC751);
inline constexpr Color kPurple = Color::Hex(0x5C4B99);
inline constexpr Color kDenim = Color::Hex(0x3F7CAC);
inline constexpr Color kRust = Color::Hex(0xB5543C);

inline constexpr Color kDanger = Color::Hex(0xE63946);
inline constexpr Color kDangerStripe = Color::Hex(0xFFD23F);
// The neon sign of a town shop uses this too.
inline constexpr Color kBoost = Color::Hex(0x22D3EE);
inline constexpr Color kLegalPlace = Color::Hex(0x4ADE80);
inline constexpr Color kCoin = Color::Hex(0xFFCB2B);

inline constexpr Color kCream = Color::Hex(0xFFF7E8);
inline constexpr Color kNavy = Color::Hex(0x1F2A44);
inline constexpr Color kChrome = Color::Hex(0xD5DEE8);
inline constexpr Color kSteel = Color::Hex(0x93A1B3);
inline constexpr Color kDarkMetal = Color::Hex(0x39404B);
inline constexpr Color kConcrete = Color::Hex(0xC4C6CC);
inline constexpr Color kWood = Color::Hex(0xDDA15E);
inline constexpr Color kDarkWood = Color::Hex(0x9A6238);
inline constexpr Color kTeal = Color::Hex(0x2BB3A8);
inline constexpr Color kLamplight = Color::Hex(0xFFF1B0);
inline constexpr Color kFlame = Color::Hex(0xFF8A1F);

/// What sets the mood of a level.
struct Setting {
    // The settings below fill these members by position, and all four have the same type, so a
    // changed order would swap colours without a compile error.
    Color zenith;
    Color horizon;  ///< Also the colour of the fog.
    Color ground;
    Color road;
};

inline constexpr Setting kMeadow{Color::Hex(0x6EC6FF), Color::Hex(0xDFF4FF), Color::Hex(0x7BC950),
                                 Color::Hex(0x59606B)};
inline constexpr Setting kCanyon{Color::Hex(0xFFB870), Color::Hex(0xFFE9C7), Color::Hex(0xE3A857),
                                 Color::Hex(0x8A6F55)};
inline constexpr Setting kTown{Color::Hex(0x3B3B7A), Color::Hex(0xFF9E7A), Color::Hex(0x4B5568),
                               Color::Hex(0x343A46)};

}  // namespace content::palette
