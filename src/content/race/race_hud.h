#pragma once

namespace content {

struct LevelHud;

/// Adds the health bar, the wheel counter and the floating numbers, and connects the race's earnings to the
/// level's HUD.
void AddRaceHud(const LevelHud& hud);

}  // namespace content
