#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "foundation/helpers/enum_names.h"
#include "foundation/states/switch_objects.h"

/// What others may do with a state machine: watch it, but not switch it.
template <class T>
class IStateMateAccess {
public:
    using Action = std::function<void()>;

    virtual ~IStateMateAccess() = default;

    virtual T CurrentState() const = 0;
    virtual void AddStateEntryCallback(T toState, Action onEntry) = 0;
    virtual void AddStateExitCallback(T fromState, Action onExit) = 0;
    /// The transition must have been declared.
    virtual void AddTranstionCallback(T state, T toState, Action onTransition) = 0;
};

/// A state machine in which each state has a board: the objects that are active only in it, the
/// transitions out of it, and actions. Naming a state that has no board logs an error and changes nothing.
/// What an action throws reaches the caller.
template <NamedEnum T>
class StateMate final : public IStateMateAccess<T> {
public:
    using Action = std::function<void()>;

    bool logStateSwitches = false;

    /// `loadEmpties` gives every state an empty board. Nothing is switched until `SetInitialSwitches`.
    StateMate(T initial, bool enableDefinedTransitionOnly, bool loadEmpties = false)
        : restricted(enableDefinedTransitionOnly), _current(initial) {
        if (!loadEmpties) return;
        auto states = EnumNames(initial);
        std::ranges::sort(states, {}, [](const auto& entry) { return std::uint32_t(entry.value); });
        for (const auto& entry : states) AddEmptyState(int(entry.value));
    }

    bool IsOnlyDefinedTransitionsAllowed() const { return restricted; }
    T CurrentState() const override { return _current; }

    /// Throws `std::invalid_argument` if the state has a board already.
    void AddEmptyState(int state) {
        if (FindBoard(T(state))) throw std::invalid_argument(NameOf(T(state)) + " was added twice");
        switchBoardDictionary.push_back({T(state)});
    }

    /// Adds the objects to the state's board, which is made if need be.
    void AddStateWithEnableList(T state, const engine::Refs<engine::SceneObject>& activeList = {}) {
        if (!FindBoard(state)) AddEmptyState(int(state));
        std::ranges::copy(activeList, std::back_inserter(FindBoard(state)->activeList));
    }

    void AddTransition(T state, T toState, Action onTransition = {}) {
        SwitchBoard* board = BoardOrError(state);
        const TransitionData transition{state, toState, {std::move(onTransition)}};
        if (board && !board->transitions.emplace(toState, transition).second) {
            engine::log::Error("Transition Already Exists {0}=>{1}", NameOf(state), NameOf(toState));
        }
    }

    /// From each state to the next.
    void AddTransitionChain(const std::vector<T>& stateSequence) {
        for (std::size_t i = 1; i < stateSequence.size(); ++i)
            AddTransition(stateSequence[i - 1], stateSequence[i]);
    }

    /// The chain, and from its last state back to its first. Throws `std::out_of_range` if it is empty.
    void AddTransitionLoop(std::vector<T> stateSequence) {
        stateSequence.push_back(stateSequence.at(0));
        AddTransitionChain(stateSequence);
    }

    void AddStateEntryCallback(T toState, Action onEntry) override {
        if (SwitchBoard* board = BoardOrError(toState)) board->onEntry.push_back(std::move(onEntry));
    }

    void AddStateExitCallback(T fromState, Action onExit) override {
        if (SwitchBoard* board = BoardOrError(fromState)) board->onExit.push_back(std::move(onExit));
    }

    void AddTranstionCallback(T state, T toState, Action onTransition) override {
        SwitchBoard* board = BoardOrError(state);
        if (!board) return;
        if (board->transitions.contains(toState)) {
            board->transitions[toState].onTransition.push_back(std::move(onTransition));
        } else {
            engine::log::Error("Transition doesnt Exists {0}=>{1}", NameOf(state), NameOf(toState));
        }
    }

    /// Switches the objects for the first state and runs its entry actions.
    void SetInitialSwitches() {
        const SwitchBoard* board = BoardOrError(_current);
        if (!board) return;
        EnableCurrentSceneObjectsOnly(int(_current));
        Run(board->onEntry);
    }

    /// The state and the objects change first; then the exit, transition and entry actions run.
    bool SwitchState(T toState) {
        const SwitchBoard* from = BoardOrError(_current);
        if (!from) return false;
        const auto transition = from->transitions.find(toState);
        const bool declared = transition != from->transitions.end();
        if (restricted && !declared) {
            engine::log::Info("Transition Denied! {0}=>{1}", NameOf(_current), NameOf(toState));
            return false;
        }
        const SwitchBoard* to = BoardOrError(toState);
        if (!to) return false;

        _current = toState;
        EnableCurrentSceneObjectsOnly(int(toState));
        Run(from->onExit);
        if (declared) Run(transition->second.onTransition);
        if (logStateSwitches) {
            engine::log::Info("<color=#660088>Switching from {0} to {1}</color>", NameOf(from->state),
                              NameOf(toState));
        }
        Run(to->onEntry);
        return true;
    }

private:
    using Actions = std::vector<Action>;

    struct TransitionData {
        T fromState;
        T toState;
        Actions onTransition;
    };

    struct SwitchBoard {
        T state;
        engine::Refs<engine::SceneObject> activeList;
        std::map<T, TransitionData> transitions;  ///< By the state that they lead to.
        Actions onEntry;
        Actions onExit;
    };

    /// Takes a copy, because an action may add others.
    static void Run(Actions actions) {
        for (const Action& action : actions) {
            if (action) action();
        }
    }

    SwitchBoard* FindBoard(T state) {
        const auto found = std::ranges::find(switchBoardDictionary, state, &SwitchBoard::state);
        return found == switchBoardDictionary.end() ? nullptr : &*found;
    }

    SwitchBoard* BoardOrError(T state) {
        SwitchBoard* board = FindBoard(state);
        if (!board) ReportMissingState(NameOf(state));
        return board;
    }

    /// The objects of every other state go off, and then those of this one on.
    void EnableCurrentSceneObjectsOnly(int to_index) {
        engine::Refs<engine::SceneObject> others;
        for (const SwitchBoard& board : switchBoardDictionary) {
            if (int(board.state) != to_index) std::ranges::copy(board.activeList, std::back_inserter(others));
        }
        SwitchObjects(std::move(others), FindBoard(T(to_index))->activeList);
    }

    bool restricted;
    T _current;
    std::deque<SwitchBoard> switchBoardDictionary;  ///< In the order added, and never moved.
};
