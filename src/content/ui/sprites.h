#pragma once

#include <memory>

#include "engine/ui/sprite.h"

namespace content {

/// The pictograms. They are white with a dark outline, to be tinted, except those marked as coloured.
enum class Icon {
    Play,
    Next,
    Back,
    Retry,
    Close,
    Tick,
    Plus,
    Lock,
    Wheel,
    Block,
    Weapon,
    Cockpit,
    Heart,
    Bolt,
    Flag,
    Upgrade,
    Turn,   ///< An arrow that runs round a turntable.
    Steer,  ///< An arrow to both sides.
    Shop,
    Star,
    Video,
    Settings,
    Shield,
    Skull,
    Music,        ///< Two notes on a beam.
    Speaker,      ///< With the waves of its sound.
    Strike,       ///< A bar from corner to corner, laid over another pictogram to say that it is off.
    Trophy,       ///< Coloured.
    Warning,      ///< Coloured.
    Coin,         ///< Coloured.
    Hand,         ///< Points up, with its fingertip at `kFingertip`.
    HandPressed,  ///< The same hand, touching.
};

inline constexpr int kIconCount = static_cast<int>(Icon::HandPressed) + 1;
/// The pivot that puts a pointing hand's fingertip at its position.
inline constexpr glm::vec2 kFingertip{0.41f, 0.82f};

/// Each sprite exists once, and is painted when it is first drawn. The shapes are white, to be tinted.
namespace sprites {

/// Canvas units of the corners of `Rounded`, `Panel` and `Gloss` at a border scale of 1.
inline constexpr float kCornerRadius = 40.0f;

std::shared_ptr<engine::Sprite> Of(Icon icon);

/// A flat nine-sliced rectangle with round corners.
std::shared_ptr<engine::Sprite> Rounded();
/// The same with a darker lower lip.
std::shared_ptr<engine::Sprite> Panel();
/// The same with a bright upper edge and a shaded lower one, for what should look raised.
std::shared_ptr<engine::Sprite> Gloss();
/// A nine-sliced blur, for shadows.
std::shared_ptr<engine::Sprite> Blur();

std::shared_ptr<engine::Sprite> Disc();
std::shared_ptr<engine::Sprite> Ring();
/// A disc that fades out from its centre.
std::shared_ptr<engine::Sprite> Glow();
/// Rays that fade outward, to turn behind a prize.
std::shared_ptr<engine::Sprite> Sunburst();

}  // namespace sprites
}  // namespace content
