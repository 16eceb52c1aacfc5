#pragma once

#include <concepts>
#include <memory>

#include "engine/core/ref.h"

namespace engine {

/// The points of a frame at which the engine's systems take their turn, in order.
enum class Phase {
    PhysicsTimers,  ///< In each physics step, after the components' physics-step hooks.
    Simulation,     ///< In each physics step: move the bodies, then deliver their contacts.
    PointerEvents,  ///< Before the frame hooks.
    Tweens,         ///< After the frame hooks and routines.
    Agents,
    Animation,
    Interpolation,  ///< Put bodies between their last two steps, before the late hooks.
    CameraRigs,     ///< After the late hooks.
    Effects,        ///< Particles, layout, sound: whatever must be current for the picture.
    AfterDrawing,   ///< Undo the interpolation.
};

/// A part of the engine with state of its own and a turn in the frame: physics, tweens, the interface.
/// It is made on first use and outlives every scene object.
class System : public Referable {
public:
    virtual void Run(Phase phase) = 0;
};

namespace detail {
System& AdoptSystem(std::unique_ptr<System> system);
}

/// The running engine's one system of type `T`.
template <std::derived_from<System> T>
T& Use() {
    static Ref<T> system;
    if (!system) system = static_cast<T&>(detail::AdoptSystem(std::make_unique<T>()));
    return *system;
}

}  // namespace engine
