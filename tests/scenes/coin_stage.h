#pragma once

#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"

class CoinEarningController;
class PointEarningController;
class UserRetensionManager;

// The gameplay library's coin modules, furnished as a game would. Call these inside a build.
namespace test {

/// A flat meadow 10 units high with a balance, a `CoinManager`, a `CoinReward`, and a car tagged
/// "Player" at (0, -3).
void BuildCoinStage();

/// A coin for the `CoinManager` to drop, or for the `CoinReward` to draw.
engine::ObjectTemplate WorldCoin(int value);

/// With the buttons "Claim" and "Claim double", and four skills of which the first two cost 400.
UserRetensionManager& AddWelcomeBackPanel();

/// Its coins fly to the balance.
CoinEarningController& AddCoinEarning();
PointEarningController& AddPointEarning();

}  // namespace test
