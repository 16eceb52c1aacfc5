/*
 * Runs repeated and delayed actions from one component, which is created on first use and kept
 * across scenes. Each frame handles the repeated actions first and then the delayed ones. Repeated
 * actions are stored by key, and their removal goes through `trashList`, which is emptied at the
 * end of their pass. Delayed actions leave their list just before they run, so actions of both
 * kinds may add or remove others during a pass.
 */
#include "foundation/scheduling/centralizer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace TROV {
namespace {

float Now(bool useRealTime) {
    return useRealTime ? engine::time::RealNow() : engine::time::Now();
}

}  // namespace

Centralizer& Centralizer::Init() {
    if (!instance) {
        engine::SceneObject& object = engine::CreateObject("Centralization Manager");
        engine::KeepAcrossScenes(object);
        instance = object.Add<Centralizer>();
    }
    return *instance;
}

int Centralizer::Add_Update(engine::Ref<engine::Component> mono, Action act, float timeGap,
                            float initialGap) {
    if (!mono) {
        engine::log::Error("Tried to add null mono behaviour on unified update manager!");
        return -1;
    }
    if (!act) {
        engine::log::Error("Tried to add null action on unified update manager!");
        return -1;
    }
    Centralizer& manager = Init();
    const float now = engine::time::Now();
    const bool runsAtOnce = initialGap <= 0.0f;
    // Runs before anything is stored, so if it throws, the caller gets the exception and no action
    // is added.
    if (runsAtOnce) act();

    // Only now, because that first run may have added actions of its own.
    const int key = manager.actCount++;
    // The last run is back-dated so that the first falls due after `initialGap`. At time 10 with a
    // gap of 5 and an initial gap of 2 it becomes 7, which makes the action due at 12.
    manager.updateableActionDictionary[key] = {mono, std::move(act), timeGap,
                                               runsAtOnce ? now : now - timeGap + initialGap};
    return key;
}

bool Centralizer::Remove_Update(int key) {
    if (!instance || !instance->updateableActionDictionary.contains(key) || instance->IsTrashed(key))
        return false;
    // The entry is not erased here, because a running pass may be standing on it. `IsTrashed`
    // keeps it from running until the pass clears it.
    instance->trashList.push_back(key);
    return true;
}

void Centralizer::Add_DelayedAct(Action act, float delay, bool useRealTime) {
    // The due time is absolute on the chosen clock, so the same flag must pick the clock when it
    // is checked.
    Queue({std::move(act), Now(useRealTime) + delay, useRealTime, /*needsMono=*/false});
}

void Centralizer::Add_DelayedMonoAct(engine::Ref<engine::Component> mono, Action act, float delay,
                                     bool useRealTime) {
    Queue({std::move(act), Now(useRealTime) + delay, useRealTime, /*needsMono=*/true, mono});
}

void Centralizer::Queue(DelayedAct delayed) {
    if (!delayed.act) {
        engine::log::Error("Tried to add null action on delayed act manager!");
        return;
    }
    Init().delayedActions.push_back(std::move(delayed));
}

void Centralizer::OnFrame() {
    Update_UpdatableActions();
    Update_DelayedActions();
}

void Centralizer::Update_UpdatableActions() {
    // Keys only grow, so any key from here on was added during this pass and waits for the next
    // frame. The break relies on visiting keys in ascending order.
    const int firstNewKey = actCount;
    for (auto& [key, action] : updateableActionDictionary) {
        if (key >= firstNewKey) break;
        if (!action.mono) {
            trashList.push_back(key);
        } else if (action.IsDue() && !IsTrashed(key)) {
            // Counts from the actual run, so missed time is not made up: with a gap of 1, a run at
            // 1.2 makes the next due at 2.2.
            action.lastTime = engine::time::Now();
            if (!engine::log::Guard("Repeated action", action.act)) trashList.push_back(key);
        }
    }
    for (const int key : std::exchange(trashList, {})) updateableActionDictionary.erase(key);
}

void Centralizer::Update_DelayedActions() {
    std::size_t index = 0;
    // Visits only the entries present at the start. `index` stays put after an erase, because the
    // next entry has moved into that place.
    for (std::size_t unvisited = delayedActions.size(); unvisited > 0; --unvisited) {
        const auto entry = delayedActions.begin() + index;
        if (entry->needsMono && !entry->monoRef) {
            delayedActions.erase(entry);
        } else if (Now(entry->useRealTime) >= entry->time) {
            // Taken out before it runs, because the action may queue another, and that can
            // invalidate `entry`.
            const DelayedAct due = std::move(*entry);
            delayedActions.erase(entry);
            due.Run();
        } else {
            ++index;
        }
    }
}

bool Centralizer::IsTrashed(int key) const {
    return std::ranges::count(trashList, key) > 0;
}

bool Centralizer::UpdateableAction::IsDue() const {
    // Time also counts while the component is disabled, so an overdue action runs in the first
    // pass after it is enabled again.
    return mono->IsEnabled() && mono->Owner().IsActive() && engine::time::Now() >= lastTime + timeGap;
}

void Centralizer::DelayedAct::Run() const {
    try {
        act();
    } catch (...) {
        // Null for an action without a component, or when the action itself destroyed it.
        if (const engine::Component* mono = monoRef.Get()) {
            engine::log::Error(engine::TypeName(typeid(*mono)));
            engine::log::Error(mono->Owner().name);
        }
        engine::log::CurrentException("Delayed action");
    }
}

}  // namespace TROV
