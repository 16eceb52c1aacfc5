#pragma once

#include "engine/engine.h"

// The real game, hurried on to one of its screens.
namespace Shared {
class GameManager;
}

namespace test {

/// A manager for a scene that is opened without the boot scene.
Shared::GameManager& AddGameManager();

/// It stays, because nothing loads a level.
engine::EngineSettings SplashScene();
engine::EngineSettings StuckScene();
engine::EngineSettings DeadEndScene();
engine::EngineSettings SuccessScene();
engine::EngineSettings FailureScene();
engine::EngineSettings AdScene();

}  // namespace test
