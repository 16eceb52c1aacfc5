#pragma once

#include "content/levels/piece_site.h"

// The things on a track that hurt.
namespace content {

void AddBarrels(const PieceSite& site);
void AddConcreteBlock(const PieceSite& site);
void AddBarricade(const PieceSite& site);
void AddSweeper(const PieceSite& site);
void AddCrusher(const PieceSite& site);
void AddDamageZone(const PieceSite& site);

}  // namespace content
