#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/layers.h"

/// The layers that the game's objects are on.
namespace content::layers {

inline constexpr int kDefault = 0;
inline constexpr int kGround = 3;  ///< What can be driven on.
inline constexpr int kWater = 4;
inline constexpr int kMarkers = 6;  ///< The places where a dragged part may go. The garage's rays rely on 6.
inline constexpr int kParts = 8;    ///< The parts of the vehicle. The garage's rays rely on 8.
inline constexpr int kWall = 9;     ///< Every collider here hurts as a wall does.
inline constexpr int kHazards = 10;
inline constexpr int kZombies = 11;
inline constexpr int kRagdolls = 12;
inline constexpr int kProjectiles = 13;
inline constexpr int kDebris = 14;  ///< Parts that have fallen off.
inline constexpr int kTriggers = 15;
inline constexpr int kProps = 20;  ///< Harmless things to crash through.

/// For code that asks for a layer by name.
inline constexpr std::pair<std::string_view, int> kNames[] = {
    {"Default", kDefault},         {"Ground", kGround},   {"Water", kWater},
    {"Markers", kMarkers},         {"Parts", kParts},     {"Wall", kWall},
    {"Hazards", kHazards},         {"Zombies", kZombies}, {"Ragdolls", kRagdolls},
    {"Projectiles", kProjectiles}, {"Debris", kDebris},   {"Triggers", kTriggers},
};

}  // namespace content::layers

namespace content {

/// Colliders on `layer` meet those on the `touched` layers, and pass through all others.
void LetTouchOnly(int layer, engine::LayerMask touched);

}  // namespace content
