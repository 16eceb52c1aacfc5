#pragma once

#include "engine/scene/component.h"
#include "foundation/states/state_mate.h"

enum class GameState { ReadyUp = -1, Game = 0, Success = 1, Fail = 2 };

constexpr auto EnumNames(GameState) {
    using enum GameState;
    return std::to_array<EnumName<GameState>>(
        {{ReadyUp, "ReadyUp"}, {Game, "Game"}, {Success, "Success"}, {Fail, "Fail"}});
}

/// The state of a level in the framework's flow: it waits, is played, is won or lost, and waits again.
/// Components add their entry actions when they are created; those of `ReadyUp` run before the first frame.
/// Without a manager the static functions log an error and answer as for `ReadyUp`.
class GameStateManager final : public engine::Component {
public:
    /// The one created last.
    static inline engine::Ref<GameStateManager> Instance;

    /// Null without a manager.
    static IStateMateAccess<GameState>* stateAccess() { return Machine(); }
    static GameState State();
    static bool inGame() { return State() == GameState::Game; }
    static bool isGameOver();
    static bool hasWon() { return State() == GameState::Success; }

    /// A switch that is not allowed from the present state only leaves a line in the log.
    static void RequestSwitch(GameState gs);

protected:
    int ExecutionOrder() const override { return -1000; }
    void OnCreate() override;
    void OnFirstFrame() override { stateMate.SetInitialSwitches(); }

private:
    static StateMate<GameState>* Machine();

    StateMate<GameState> stateMate{GameState::ReadyUp, /*enableDefinedTransitionOnly=*/true,
                                   /*loadEmpties=*/true};
};
