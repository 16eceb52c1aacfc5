#pragma once

#include "engine/core/color.h"

/// The colours and measures that all screens share. Lengths are canvas units.
namespace content::theme {

inline constexpr engine::Color kPanel = engine::Color::Hex(0x1F2A44);
inline constexpr engine::Color kPanelLight = engine::Color::Hex(0x3A4A73);
inline constexpr engine::Color kCard = engine::Color::Hex(0xFFF7E8);
inline constexpr engine::Color kInk = engine::Color::Hex(0x141B2E);  ///< Outlines, and text on cards.
inline constexpr engine::Color kScrim = kInk.WithAlpha(0.7f);        ///< Dims what is behind a dialog.

inline constexpr engine::Color kGo = engine::Color::Hex(0x35C759);
inline constexpr engine::Color kLocked = engine::Color::Hex(0x7B8496);
inline constexpr engine::Color kInfo = engine::Color::Hex(0x3B9CFF);
inline constexpr engine::Color kAccent = engine::Color::Hex(0xF2542D);
inline constexpr engine::Color kTrim = engine::Color::Hex(0xFFC145);
inline constexpr engine::Color kDanger = engine::Color::Hex(0xE63946);
inline constexpr engine::Color kWarning = engine::Color::Hex(0xFFD23F);
inline constexpr engine::Color kBoost = engine::Color::Hex(0x22D3EE);
inline constexpr engine::Color kCoin = engine::Color::Hex(0xFFCB2B);

/// The canvas on the default screen; only its height is the same on every screen.
inline constexpr float kCanvasWidth = 1350.0f;
inline constexpr float kCanvasHeight = 2400.0f;
/// The strip at the bottom in which nothing that can be pressed may stand.
inline constexpr float kBannerHeight = 150.0f;

inline constexpr float kTitleSize = 120.0f;
inline constexpr float kHeadingSize = 80.0f;
inline constexpr float kTextSize = 56.0f;
inline constexpr float kSmallTextSize = 44.0f;

}  // namespace content::theme

/// The sorting orders of the canvases that stand in front of a level's own.
namespace content::order {

inline constexpr int kHud = 100;
inline constexpr int kDialog = 800;
inline constexpr int kBanner = 900;
inline constexpr int kAdCard = 1000;

}  // namespace content::order
