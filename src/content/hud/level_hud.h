#pragma once

#include "content/hud/result_cards.h"

class CurrencyHandler;
class LevelAnnouncer;
class LevelManager;
class UIHandler;

namespace engine {
class Camera;
}

namespace content {

/// The pieces of a level's HUD that the rest of its scene is wired to.
struct LevelHud {
    /// Its object is active from the start, and so is the place for whatever listens to the level's end on
    /// behalf of the result panels.
    engine::Ref<LevelManager> manager;
    engine::Ref<LevelAnnouncer> announcer;
    engine::Ref<UIHandler> ui;  ///< Its object is the canvas.
    engine::Ref<CurrencyHandler> coinCounter;
    /// A point that rides in front of the camera, behind the counter's coin.
    engine::Ref<engine::Transform> coinDestination;
    SuccessPanel success;
    FailurePanel failure;
};

/// Adds the level manager and its HUD to the scene being built. The top row takes 200 canvas units, and in
/// the race the reset button the 170 below that at the right edge.
LevelHud AddLevelHud(engine::Camera& camera);

}  // namespace content
