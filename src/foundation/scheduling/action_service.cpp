/*
 * Keeps callbacks and runs the ones that are due from the frame hook. Repeated actions live in a
 * map under ever-growing keys, delayed ones in a vector that they leave just before they run.
 * Callbacks may add or stop actions while a pass is under way, so stopped keys wait in the trash
 * list until the pass ends, and additions are left for a later pass over the same container.
 */
#include "foundation/scheduling/action_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace {

float Now(bool useRealTime) {
    return useRealTime ? engine::time::RealNow() : engine::time::Now();
}

}  // namespace

bool ActionSchedule::CanRepeat(engine::Ref<engine::Component> mono, const Action& act) {
    if (!mono) {
        engine::log::Error("Tried to add null mono behaviour on unified update manager!");
    } else if (!act) {
        engine::log::Error("Tried to add null action on unified update manager!");
    }
    return mono && act;
}

bool ActionSchedule::CanDelay(const Action& act) {
    if (!act) engine::log::Error("Tried to add null action on delayed act manager!");
    return bool(act);
}

int ActionSchedule::Repeat(engine::Ref<engine::Component> mono, Action act, float timeGap, float initialGap) {
    const float now = engine::time::Now();
    const bool runsAtOnce = initialGap <= 0.0f;
    if (runsAtOnce) act();

    // Only now, because that first run may have added actions of its own.
    const int key = actCount++;
    // The last run is backdated so that the first one falls due after the initial gap. At time 10
    // with a time gap of 5 and an initial gap of 2 it is set to 7, which makes the action due at
    // 12.
    updateableActionDictionary[key] = {.mono = mono,
                                       .act = std::move(act),
                                       .timeGap = timeGap,
                                       .lastTime = runsAtOnce ? now : now - timeGap + initialGap};
    return key;
}

bool ActionSchedule::StopRepeating(int key) {
    if (!updateableActionDictionary.contains(key) || IsTrashed(key)) return false;
    // Erasing here could destroy an action that is stopping itself while its function still runs.
    // A second call for the same key finds it in the trash and returns false.
    trashList.push_back(key);
    return true;
}

void ActionSchedule::Delay(Action act, float delay, bool useRealTime,
                           std::optional<engine::Ref<engine::Component>> mono) {
    delayedActions.emplace_back(std::move(act), Now(useRealTime) + delay, useRealTime, mono);
}

// Repeated actions go first, so a delayed action they add with no delay still runs in this frame.
// One added by a delayed action waits for the next.
void ActionSchedule::OnFrame() {
    Update_UpdatableActions();
    Update_DelayedActions();
}

void ActionSchedule::Update_UpdatableActions() {
    const int firstNewKey = actCount;
    for (auto& [key, action] : updateableActionDictionary) {
        // The map is sorted by key and keys only grow, so everything from here on was added during
        // this pass.
        if (key >= firstNewKey) break;
        if (!action.mono) {
            trashList.push_back(key);
        } else if (action.IsDue() && !IsTrashed(key)) {
            // Set to the present rather than moved on by one gap, so a long frame leads to one run
            // and not to a burst that catches up.
            action.lastTime = engine::time::Now();
            if (!engine::log::Guard("Repeated action", action.act)) trashList.push_back(key);
        }
    }
    for (const int key : std::exchange(trashList, {})) updateableActionDictionary.erase(key);
}

void ActionSchedule::Update_DelayedActions() {
    std::size_t index = 0;
    // Counts only the entries present at the start. After an erase the next entry slides into the
    // same index, so the index moves on only past entries that stay.
    for (std::size_t unvisited = delayedActions.size(); unvisited > 0; --unvisited) {
        const auto entry = delayedActions.begin() + index;
        if (entry->needsMono && !entry->monoRef) {
            delayedActions.erase(entry);
        } else if (Now(entry->useRealTime) >= entry->time) {
            // Moved out and erased before it runs, because the action may add delayed actions and
            // so reallocate the vector.
            const DelayedAct due = std::move(*entry);
            delayedActions.erase(entry);
            due.Run();
        } else {
            ++index;
        }
    }
}

bool ActionSchedule::IsTrashed(int key) const {
    return std::ranges::count(trashList, key) > 0;
}

engine::SceneObject& ActionSchedule::UpdateableAction::go() {
    if (!_go) _go = mono->Owner();
    return *_go;
}

// Needs a live component; the update pass checks that first.
bool ActionSchedule::UpdateableAction::IsDue() {
    return mono->IsEnabled() && go().IsActive() && engine::time::Now() >= lastTime + timeGap;
}

ActionSchedule::DelayedAct::DelayedAct(Action act, float time, bool useRealTime,
                                       std::optional<engine::Ref<engine::Component>> mono)
    : act(std::move(act)),
      time(time),
      useRealTime(useRealTime),
      needsMono(mono.has_value()),
      monoRef(mono.value_or(nullptr)) {
    // The parameter of the same name has been moved from, so the member has to be tested.
    if (!this->act) engine::log::Error("act is null!");
}

void ActionSchedule::DelayedAct::Run() const {
    try {
        act();
    } catch (...) {
        // The action may have destroyed its own component, so the reference is looked up again
        // before its details are logged.
        if (const engine::Component* mono = monoRef.Get()) {
            engine::log::Error(engine::TypeName(typeid(*mono)));
            engine::log::Error(mono->Owner().name);
        }
        engine::log::CurrentException("Delayed action");
    }
}
