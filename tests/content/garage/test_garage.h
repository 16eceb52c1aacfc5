#pragma once

#include "game/garage/assemble_canvas.h"
#include "game/garage/assemble_manager.h"
#include "game/garage/drag_handler.h"
#include "game/garage/slot.h"
#include "game/garage/tabs.h"
#include "scenes/saved_game.h"
#include "support/test_engine.h"

namespace test {

/// The real build screen, worked through the pointer. Parts are named by their codes.
struct TestGarage {
    static constexpr int kLateLevel = 21;  ///< Everything is unlocked, and no lesson is left.
    static constexpr glm::vec2 kOverShop{60.0f, 300.0f};
    static constexpr glm::vec2 kEmptySpace{60.0f, 1560.0f};

    explicit TestGarage(SavedGame save);

    void Restart();
    /// Quits with this text as the saved layout, and starts again.
    void RestartWithLayout(const std::string& text);

    void OpenTab(PartType type);
    void Buy(int code);
    void TakeFromShop(int code);
    /// Presses on the middle of a fitted part.
    void PickUp(const Part& part);
    /// Lets go of the held part over the marker of this place, which must be offered.
    void DropAt(glm::ivec2 location, int side = 0);
    void DropOn(const Target& marker);
    void ReleaseAt(glm::vec2 point);
    void BuyAndFit(int code, glm::ivec2 location, int side = 0);

    static AssembleManager& Vehicle() { return *AssembleManager::Instance; }
    static AssembleCanvas& Screen() { return *Vehicle().assembleCanvas; }
    static DragHandler& Hand() { return *Vehicle().dragHandler; }
    static Cell CellAt(int x, int y) { return Vehicle().cells.Get({x, y}); }
    static Slot& SlotOf(int code);
    static int Owned(int code) { return SlotOf(code).InventoryCount(); }
    static engine::Refs<Part> Fitted();
    static std::string SavedLayout();
    /// Every fitted part with its pose on the vehicle, in an order that does not depend on the fitting.
    static std::vector<std::string> Appearance();

    TestEngine game;

private:
    void WaitForVehicle();
};

}  // namespace test
