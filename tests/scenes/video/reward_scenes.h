#pragma once

#include "engine/engine.h"

namespace test {

/// Coins rain on a car, whose magnet comes on every few seconds.
engine::EngineSettings CoinsScene();
/// The offer to a player who has been away.
engine::EngineSettings WelcomeBackScene();
/// Hits that earn coins and points, with one booster running and one on offer.
engine::EngineSettings BoostersScene();
engine::EngineSettings DemoAdScene();

}  // namespace test
