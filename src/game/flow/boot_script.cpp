/*
 * Checks once a frame whether the SDK is ready, and loads the level when it is.
 */
#include "game/flow/boot_script.h"

#include "foundation/progress/level_loader.h"
#include "sdk/startup/vantor.h"

void BootScript::OnFirstFrame() {
    StartRoutine(LoadLevelWhenReady());
}

engine::Routine BootScript::LoadLevelWhenReady() {
    while (!VantorSDK::Vantor::IsReady()) co_await engine::NextFrame();
    LevelLoader::LoadLevel();
}
