#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
struct Collision;
class SceneObject;
class Transform;

/// A piece of data and behaviour on a scene object. What a hook throws is logged, and the frame goes on.
class Component : public Referable {
public:
    /// Known from the moment the component has been added; not yet in its constructor.
    SceneObject& Owner() const { return *ownerObject; }
    Transform& GetTransform() const;

    /// The component's own switch.
    bool IsEnabled() const { return life.enabled; }
    void SetEnabled(bool enabled);
    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return life.running; }

    /// Runs the first step at once. The routine ends when this component is destroyed or its object is
    /// deactivated, not when it is disabled. On an inactive object this only logs an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Lower orders take every hook earlier; equal ones go in the order in which they were woken.
    virtual int ExecutionOrder() const { return 0; }

    /// Once, when the object is first active, even if this component is disabled. All that wake together
    /// are created before any of them is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after being enabled and before any frame, late or physics-step hook.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created. Whatever is destroyed with it is already disabled, but can still be reached.
    virtual void OnDestroy() {}

    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}

    // Contacts of this object's colliders, and of all colliders of a body on this object.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class ContactDispatcher;
    friend class HookSchedule;
    friend class RoutineScheduler;
    friend class SceneObject;
    friend class World;

    enum RepeatedHook : std::uint8_t { kFrame = 1, kLateFrame = 2, kPhysicsStep = 4 };

    // Override these like any other hook. They are private because these defaults take the component off
    // the hook's list, so that it costs nothing; an override must not call them.
    virtual void OnFrame() { life.unusedHooks |= kFrame; }
    /// After the frame's animation, with bodies where they will be drawn.
    virtual void OnLateFrame() { life.unusedHooks |= kLateFrame; }
    virtual void OnPhysicsStep() { life.unusedHooks |= kPhysicsStep; }

    /// Calls a hook, and logs what it throws under this component's name.
    template <class... Parameters, class... Args>
    void Dispatch(void (Component::*hook)(Parameters...), Args&&... args) {
        try {
            (this->*hook)(args...);
        } catch (...) {
            ReportFailure();
        }
    }
    void ReportFailure() const;

    bool IsDoomed() const;
    void CreateIfDue();
    void EnableOrDisableIfDue();

    struct Life {
        bool enabled = true;
        bool created = false;
        bool running = false;
        bool started = false;
        bool doomed = false;  ///< To be destroyed at the end of the frame.
        bool dying = false;
        std::uint8_t unusedHooks = 0;
        std::uint64_t wakeNumber = 0;  ///< Tells this spell of being enabled from all others.
    };

    SceneObject* ownerObject = nullptr;
    Life life;
    std::vector<RoutineHandle> startedRoutines;
};

}  // namespace engine
