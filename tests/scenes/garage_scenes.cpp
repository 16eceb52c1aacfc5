/*
 * Opens the game from a prepared save and takes it to the build screen with a chosen tab selected.
 * Each scene differs in its save, its tab and whether a part is picked up. A start hook launches a
 * routine that waits for the saved vehicle before it touches the screen.
 */
#include "scenes/garage_scenes.h"

#include "engine/core/time.h"
#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/drag_handler.h"
#include "game/garage/tabs.h"
#include "scenes/saved_game.h"

namespace test {
namespace {

constexpr float kHurry = 6.0f;

engine::Routine OpenTab(PartType tab, bool takePart) {
    engine::time::SetScale(kHurry);
    // The manager can exist before the vehicle does, so both are awaited.
    while (!AssembleManager::Instance || !AssembleManager::Instance->saveCarCreated)
        co_await engine::NextFrame();
    engine::time::SetScale(1.0f);
    AssembleManager::Instance->assembleCanvas->tabs->Select(static_cast<int>(tab));
    // Takes the tab's first slot, after the tab has been selected.
    if (takePart) AssembleManager::Instance->dragHandler->OnSlotSelected(Tab::Tabs::SlotOf(tab, 0));
}

engine::EngineSettings GarageAt(SavedGame save, PartType tab, bool takePart = false) {
    engine::EngineSettings settings = GameFrom(std::move(save));
    // Captures copies, because the hook runs after this function has returned.
    settings.project.startHooks.emplace_back([=] { engine::StartFreeRoutine(OpenTab(tab, takePart)); });
    return settings;
}

}  // namespace

engine::EngineSettings GarageScene() {
    return GarageAt({.level = 8, .layout = FirstVehicle()}, PartType::Wheel);
}

engine::EngineSettings LargeVehicleScene() {
    return GarageAt({.level = 21, .balance = 2350, .layout = LargeVehicle(), .inventory = {{300, 2}}},
                    PartType::Weapon);
}

engine::EngineSettings DraggingScene() {
    // A scripted pointer replaces the real one and is placed before the game starts, so the held
    // part has a fixed position and the scene looks the same each time.
    const auto pointer = std::make_shared<engine::ScriptedInput>();
    pointer->MoveTo({880, 1000});
    engine::EngineSettings settings =
        GarageAt({.level = 11, .layout = FirstVehicle(), .inventory = {{100, 3}}}, PartType::Block, true);
    settings.input = pointer;
    return settings;
}

engine::EngineSettings CockpitOfferScene() {
    return GarageAt({.level = 9, .layout = FirstVehicle()}, PartType::Cockpit);
}

}  // namespace test
