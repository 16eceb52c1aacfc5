/*
 * Enabled components wait as newcomers until RunFirstFrameHooks sorts them, runs the first-frame
 * hook where it is still owed, and merges them into the three repeated lists. Run does this before
 * it walks its own list. Disabling removes no entry: it goes stale and is swept out by the next
 * pass over its list.
 */
#include "engine/scene/internal/hook_schedule.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

/// Entries that a list may hold unused beyond twice its length.
constexpr std::size_t kRoomKept = 64;

}  // namespace

// A component enabled as number 5, disabled, and enabled again as number 9 can have two entries;
// the first no longer matches, so it is not called twice.
Component* HookSchedule::Entry::Current() const {
    Component* target = component.Get();
    return target && target->life.running && target->life.wakeNumber == wakeNumber ? target : nullptr;
}

bool HookSchedule::Entry::operator<(const Entry& other) const {
    return std::tie(order, wakeNumber) < std::tie(other.order, other.wakeNumber);
}

void HookSchedule::Enlist(Component& component) {
    component.life.wakeNumber = ++wakeCount;
    newcomers.push_back({component.ExecutionOrder(), wakeCount, component});
}

void HookSchedule::RunFirstFrameHooks() {
    while (!newcomers.empty()) {
        // Taken out whole, because a first-frame hook may enable more components; those land in
        // newcomers and the loop goes round again for them.
        std::vector<Entry> batch = std::exchange(newcomers, {});
        std::sort(batch.begin(), batch.end());
        std::vector<Entry> admitted;
        for (const Entry& entry : batch) {
            Component* component = entry.Current();
            if (!component) continue;
            if (!component->life.started) {
                if (component->IsDoomed()) continue;
                component->life.started = true;
                component->Dispatch(&Component::OnFirstFrame);
            }
            admitted.push_back(entry);
        }
        for (std::vector<Entry>* entries : {&physicsStep, &frame, &lateFrame}) {
            const auto joint = entries->insert(entries->end(), admitted.begin(), admitted.end());
            std::inplace_merge(entries->begin(), joint, entries->end());
        }
    }
}

void HookSchedule::Run(std::vector<Entry>& entries, Component::RepeatedHook bit, void (Component::*hook)()) {
    RunFirstFrameHooks();
    const auto hasLeft = [bit](const Entry& entry) {
        const Component* component = entry.Current();
        return !component || (component->life.unusedHooks & bit) != 0;
    };
    // Enlist adds to newcomers alone, so a hook that enables components leaves this list unmoved.
    // Each entry is tested just before its call, since an earlier hook may have disabled it.
    for (const Entry& entry : entries) {
        if (!hasLeft(entry)) entry.component->Dispatch(hook);
    }
    std::erase_if(entries, hasLeft);
    // Every component of a new scene comes through each list once, and most leave it after their first call.
    if (entries.capacity() > 2 * entries.size() + kRoomKept) entries.shrink_to_fit();
}

}  // namespace engine
