#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/helpers/enum_names.h"
#include "foundation/states/switch_objects.h"

/// Keeps the objects of one state active and those of the others inactive, without rules or actions.
template <NamedEnum T>
class StateSwitchController {
public:
    /// Shared with the caller, whose later changes to it count.
    using List = std::shared_ptr<const engine::Refs<engine::SceneObject>>;

    T currentState() const { return _current; }

    /// Throws `std::invalid_argument` for a missing list, or a state that has one already.
    void AddState(T state, List activeList) {
        if (!activeList || FindList(state))
            throw std::invalid_argument(NameOf(state) + " needs exactly one list");
        switchBoard.push_back({state, std::move(activeList)});
    }

    /// A state that was never added logs an error, changes nothing and gives false.
    bool SwtichState(T state) {
        const List current = FindList(state);
        if (!current) {
            ReportMissingState(NameOf(state));
            return false;
        }
        _current = state;
        engine::Refs<engine::SceneObject> others;
        for (const Entry& entry : switchBoard) {
            if (entry.state != state) std::ranges::copy(*entry.objects, std::back_inserter(others));
        }
        SwitchObjects(std::move(others), *current);
        return true;
    }

private:
    struct Entry {
        T state;
        List objects;
    };

    List FindList(T state) const {
        const auto found = std::ranges::find(switchBoard, state, &Entry::state);
        return found == switchBoard.end() ? nullptr : found->objects;
    }

    T _current{};
    std::vector<Entry> switchBoard;
};
