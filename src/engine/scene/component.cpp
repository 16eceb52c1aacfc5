/*
 * Keeps a component's state in step with its own switch and its object's activity. CreateIfDue and
 * EnableOrDisableIfDue compare the flags in Life with what should hold now and run a hook only on
 * a difference, so repeated calls do no harm. Creation must come first, because nothing is enabled
 * until it is created.
 */
#include "engine/scene/component.h"

#include "engine/core/type_name.h"
#include "engine/internal/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    life.enabled = enabled;
    // One that is waking together with others waits for its turn to be created.
    EnableOrDisableIfDue();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!ownerObject->IsActive() || life.dying) {
        log::Error("{} cannot start a routine: \"{}\" is inactive", TypeName(typeid(*this)),
                   ownerObject->name);
        return {};
    }
    std::erase_if(startedRoutines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return Runtime::Current().routines.Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    // The member is emptied first, so the loop walks a list that nothing else can change.
    for (const RoutineHandle& handle : std::exchange(startedRoutines, {})) handle.Stop();
}

void Component::ReportFailure() const {
    log::CurrentException(fmt::format("{} on \"{}\"", TypeName(typeid(*this)), ownerObject->name));
}

// DestroyLater marks just the object it is given, so a doomed ancestor has to be looked for all
// the way up.
bool Component::IsDoomed() const {
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        if (at->Owner().doomed) return true;
    }
    return life.doomed;
}

void Component::CreateIfDue() {
    if (life.created || life.dying || !ownerObject->IsActive() || IsDoomed()) return;
    life.created = true;
    Dispatch(&Component::OnCreate);
}

void Component::EnableOrDisableIfDue() {
    const bool shouldRun = life.created && life.enabled && !life.dying && ownerObject->IsActive();
    if (shouldRun == life.running || (shouldRun && IsDoomed())) return;
    // Set before the hook runs, so that a hook which touches the switch again is compared with the
    // new state.
    life.running = shouldRun;
    if (shouldRun) Runtime::Current().hooks.Enlist(*this);
    Dispatch(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace engine
