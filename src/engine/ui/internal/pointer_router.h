#pragma once

#include "engine/ui/pointer.h"

namespace engine {

/// Follows the pointer from press to release and tells the handlers concerned.
class PointerRouter {
public:
    /// Once a frame.
    void Update();

    /// The object that takes a press on `hit`.
    static Ref<SceneObject> PressTarget(Ref<SceneObject> hit);

private:
    void Release();
    void MoveOver(Ref<SceneObject> hit);

    PointerEvent event;
    Refs<SceneObject> hovered;  ///< The object hit, then those above it.
    Ref<SceneObject> pressed;
};

}  // namespace engine
