#include "engine/scene/component.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

std::string ClassName(const Component& component) {
    const char* mangled = typeid(component).name();
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : mangled;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    life.enabled = enabled;
    // One that is waking together with others waits for its turn to be created.
    EnableOrDisableIfDue();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!ownerObject->IsActive() || life.dying) {
        log::Error("{} cannot start a routine: \"{}\" is inactive", ClassName(*this), ownerObject->name);
        return {};
    }
    std::erase_if(startedRoutines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return Runtime::Current().routines.Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(startedRoutines, {})) handle.Stop();
}

void Component::ReportFailure() const {
    log::CurrentException(fmt::format("{} on \"{}\"", ClassName(*this), ownerObject->name));
}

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
    life.running = shouldRun;
    if (shouldRun) Runtime::Current().hooks.Enlist(*this);
    Dispatch(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace engine
