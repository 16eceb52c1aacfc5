/*
 * Keeps the level's state machine and lets static callers read and switch it through `Instance`.
 */
#include "foundation/levels/game_state_manager.h"

GameState GameStateManager::State() {
    const auto* machine = Machine();
    return machine ? machine->CurrentState() : GameState::ReadyUp;
}

bool GameStateManager::isGameOver() {
    const GameState state = State();
    return state == GameState::Success || state == GameState::Fail;
}

void GameStateManager::RequestSwitch(GameState gs) {
    if (auto* machine = Machine()) machine->SwitchState(gs);
}

void GameStateManager::OnCreate() {
    using enum GameState;
    Instance = this;
    // The loop leads from `Success` back to `ReadyUp`, and the chain adds the detour through
    // `Fail`. A finished level therefore cannot switch straight to `Game`.
    stateMate.AddTransitionLoop({ReadyUp, Game, Success});
    stateMate.AddTransitionChain({Game, Fail, ReadyUp});
    stateMate.logStateSwitches = true;
}

StateMate<GameState>* GameStateManager::Machine() {
    if (Instance) return &Instance->stateMate;
    engine::log::Error("There is no GameStateManager in the scene");
    return nullptr;
}
