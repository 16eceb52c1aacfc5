#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Calls the first-frame hook and the repeated hooks of enabled components, by execution order.
class HookSchedule {
public:
    /// For a component that has just been enabled. It drops out by itself when disabled or destroyed.
    void Enlist(Component& component);

    void RunFirstFrameHooks();
    void RunPhysicsStepHooks() { Run(physicsStep, Component::kPhysicsStep, &Component::OnPhysicsStep); }
    void RunFrameHooks() { Run(frame, Component::kFrame, &Component::OnFrame); }
    void RunLateHooks() { Run(lateFrame, Component::kLateFrame, &Component::OnLateFrame); }

private:
    struct Entry {
        int order;
        std::uint64_t wakeNumber;
        Ref<Component> component;

        /// The component, if the spell of being enabled that made this entry still lasts.
        Component* Current() const;
        bool operator<(const Entry& other) const;
    };

    void Run(std::vector<Entry>& entries, Component::RepeatedHook bit, void (Component::*hook)());

    std::uint64_t wakeCount = 0;
    std::vector<Entry> newcomers;
    std::vector<Entry> physicsStep;
    std::vector<Entry> frame;
    std::vector<Entry> lateFrame;
};

}  // namespace engine
