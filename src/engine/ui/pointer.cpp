/*
 * Finds what a pointer at a screen point would reach. GraphicAt goes through the shown canvases
 * from front to back and searches each one's tree depth first. PressTargetAt then climbs from the
 * graphic by the same PressTarget rule as the router, so its answer agrees with where a real press
 * goes.
 */
#include "engine/ui/pointer.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/interface_system.h"

namespace engine {
namespace {

// A refusal here cuts off the object with everything below it. A disabled FadeGroup has no say,
// whatever its blocksPointer.
bool TakesInput(const SceneObject& object) {
    if (!object.IsActive()) return false;
    if (const auto canvas = object.Get<Canvas>(); canvas && !canvas->IsEnabled()) return false;
    const Ref<FadeGroup> group = object.Get<FadeGroup>();
    return !group || !group->IsEnabled() || group->blocksPointer;
}

Ref<Graphic> FrontmostInBranch(const SceneObject& object, glm::vec2 screenPoint) {
    if (!TakesInput(object)) return {};
    const Transform& transform = object.GetTransform();
    // The last child is asked first and the object itself after all its children, so a child
    // counts as in front of its parent and of earlier siblings.
    for (int i = transform.ChildCount() - 1; i >= 0; --i) {
        if (const auto hit = FrontmostInBranch(transform.Child(i).Owner(), screenPoint)) return hit;
    }
    const Ref<Graphic> graphic = object.Get<Graphic>();
    const bool blocks = graphic && graphic->IsEnabled() && graphic->blocksPointer;
    return blocks && graphic->GetWidget().ContainsScreenPoint(screenPoint) ? graphic : Ref<Graphic>();
}

}  // namespace

Ref<Graphic> GraphicAt(glm::vec2 screenPoint) {
    // Parts of a graphic that reach beyond the screen cannot be hit.
    if (!Rect{{}, ScreenSize()}.Contains(screenPoint)) return {};
    const Refs<Canvas> canvases = Use<InterfaceSystem>().ShownCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const auto hit = FrontmostInBranch((*canvas)->Owner(), screenPoint)) return hit;
    }
    return {};
}

bool IsPointerOverInterface() {
    return bool(GraphicAt(input::PointerPosition()));
}

Ref<SceneObject> PressTargetAt(glm::vec2 screenPoint) {
    const Ref<Graphic> graphic = GraphicAt(screenPoint);
    return graphic ? PointerRouter::PressTarget(graphic->Owner()) : Ref<SceneObject>();
}

bool CanBePressed(SceneObject& object) {
    const Ref<Widget> widget = object.Get<Widget>();
    // False as well when a child at that point takes the press with a handler of its own.
    return widget && PressTargetAt(widget->ScreenCentre()).Get() == &object;
}

}  // namespace engine
