/*
 * Turns the current touch into enter, exit, down, drag, up and click calls. Update stores the
 * event that all handlers receive, finds the graphic hit and lets MoveOver compare the chain of
 * objects above it with the previous chain. A press fixes the object that later drags and the
 * release go to, whatever lies under the pointer by then.
 */
#include "engine/ui/internal/pointer_router.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

template <class Handler>
bool IsListening(const Ref<Handler>& handler) {
    return handler && handler.template As<Component>()->IsActiveAndEnabled();
}

Refs<SceneObject> SelfAndAbove(Ref<SceneObject> object) {
    Refs<SceneObject> chain;
    if (!object) return chain;
    for (Ref<Transform> at = object->GetTransform(); at; at = at->Parent()) chain.emplace_back(at->Owner());
    return chain;
}

template <class... Handlers>
bool ListensAsAny(const SceneObject& object) {
    return (std::ranges::any_of(object.GetAll<Handlers>(), IsListening<Handlers>) || ...);
}

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    // Each handler is checked just before its call, so one that an earlier handler has disabled
    // hears nothing.
    for (const Ref<Handler>& handler : object->GetAll<Handler>()) {
        if (IsListening(handler)) log::Guard("Pointer handler", [&] { (*handler.*method)(event); });
    }
}

}  // namespace

void PointerRouter::Update() {
    const std::optional<Touch> touch = input::InterfaceTouch();
    if (!touch) return;
    const bool began = touch->phase == TouchPhase::Began;
    // The old pressPosition is read before the assignment replaces it, so it survives from the
    // first frame of a touch to the last.
    event = {touch->position, touch->delta, began ? touch->position : event.pressPosition};

    const Ref<Graphic> graphic = GraphicAt(event.position);
    const Ref<SceneObject> hit = graphic ? &graphic->Owner() : nullptr;
    // Comes before Release, which reads the updated chain to decide whether there is a click.
    MoveOver(hit);
    if (began) {
        pressed = PressTarget(hit);
        Send(pressed, &PointerDownHandler::OnPointerDown, event);
    } else if (event.delta != glm::vec2(0.0f)) {
        Send(pressed, &PointerDragHandler::OnPointerDrag, event);
    }
    // A touch that moves in its last frame sends the drag first, then the release.
    if (touch->phase == TouchPhase::Ended) Release();
}

Ref<SceneObject> PointerRouter::PressTarget(Ref<SceneObject> hit) {
    for (const Ref<SceneObject>& object : SelfAndAbove(hit)) {
        if (ListensAsAny<PointerDownHandler, PointerUpHandler, PointerDragHandler, PointerClickHandler>(
                *object)) {
            return object;
        }
    }
    return {};
}

void PointerRouter::Release() {
    Send(pressed, &PointerUpHandler::OnPointerUp, event);
    // The chain holds the object hit and all its ancestors, so a press and release over a child of
    // the pressed object still click it.
    if (std::ranges::count(hovered, pressed) > 0) Send(pressed, &PointerClickHandler::OnPointerClick, event);
    pressed = {};
    MoveOver({});
}

void PointerRouter::MoveOver(Ref<SceneObject> hit) {
    // Going from child A to child B of the same parent P, the chain changes from A, P to B, P: A
    // hears an exit, B an enter and P nothing.
    const Refs<SceneObject> before = std::exchange(hovered, SelfAndAbove(hit));
    for (const Ref<SceneObject>& object : before) {
        if (std::ranges::count(hovered, object) == 0) Send(object, &PointerExitHandler::OnPointerExit, event);
    }
    for (const Ref<SceneObject>& object : hovered) {
        if (std::ranges::count(before, object) == 0)
            Send(object, &PointerEnterHandler::OnPointerEnter, event);
    }
}

}  // namespace engine
