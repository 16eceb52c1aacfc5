/*
 * Records the hooks that the engine calls on a component, so that tests can compare their order.
 * AddTo puts a Probe on an object; its hooks go through Note, which writes to the test's Journal
 * and then runs the function planned under the hook's name.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"

namespace test {

/// What the probes of one test have been through, as "name.hook".
class Journal {
public:
    void Note(std::string entry) { entries.push_back(std::move(entry)); }
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

private:
    std::vector<std::string> entries;
};

/// Notes each of its hooks, then does what the test has planned for it.
class Probe : public engine::Component {
public:
    Journal* journal = nullptr;
    int order = 0;
    std::map<std::string, std::function<void()>> plans;

    static Probe& AddTo(engine::SceneObject& object, Journal& journal, int order = 0) {
        return object.Add<Probe>([&](Probe& probe) {
            // Must be set in this callback: on an active object the create hook can run before Add
            // returns, and it uses the pointer.
            probe.journal = &journal;
            probe.order = order;
        });
    }

protected:
    int ExecutionOrder() const override { return order; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusChanged(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }

private:
    void Note(const std::string& hook) {
        journal->Note(Owner().name + "." + hook);
        // Comes after the entry, so a hook whose plan throws or destroys the probe is still
        // recorded.
        if (const auto plan = plans.find(hook); plan != plans.end()) plan->second();
    }
};

}  // namespace test
