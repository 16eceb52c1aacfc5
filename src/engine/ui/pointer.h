#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"

// A component takes pointer events by implementing these interfaces. A press is taken by the nearest object,
// from the graphic that was hit upward, with an enabled down, up, drag or click handler, and all four go to
// that object. The pointer acts as a finger: it is over something only while it is held.
namespace engine {

class Graphic;
class SceneObject;

/// Positions are logical screen pixels.
struct PointerEvent {
    glm::vec2 position;
    glm::vec2 delta;  ///< Movement since the last frame.
    glm::vec2 pressPosition;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears of the release wherever it happens, if its object took the press.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Hears of every movement after a press on it, wherever the pointer goes.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void OnPointerDrag(const PointerEvent& event) = 0;
};

/// A click is a press and a release on the same handler. It comes after the release.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The pointer is over the graphic that it hits and over every object above that. It enters before a press.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

/// A release is an exit too, after the click.
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// The frontmost graphic that blocks the pointer at a screen point.
Ref<Graphic> GraphicAt(glm::vec2 screenPoint);
/// Whether there is such a graphic where the pointer is, held or not.
bool IsPointerOverInterface();

/// The object that would take a press at a screen point.
Ref<SceneObject> PressTargetAt(glm::vec2 screenPoint);
/// Whether a press at the centre of the object's rectangle would go to that object. It would not if the
/// object is hidden, covered, off the screen or without an enabled handler.
bool CanBePressed(SceneObject& object);

}  // namespace engine
