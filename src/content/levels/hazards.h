#pragma once

#include "content/levels/piece_site.h"

// The things on a track that hurt.
namespace content {

/// Health lost at each bite of a damage zone, at 30 units a second or more, before the level's harm. The bite
/// is shared by all the blocks of the vehicle, by their health, so that brushing a zone costs health and not
/// the block that holds the wheels. Half a second on one is three bites.
inline constexpr float kDamageZoneBite = 20.0f;
inline constexpr float kSecondsBetweenDamageZoneBites = 0.2f;

void AddBarrels(const PieceSite& site);
void AddConcreteBlock(const PieceSite& site);
void AddBarricade(const PieceSite& site);
void AddSweeper(const PieceSite& site);
void AddCrusher(const PieceSite& site);
void AddDamageZone(const PieceSite& site);

}  // namespace content
