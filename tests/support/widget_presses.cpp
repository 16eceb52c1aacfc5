/*
 * Turns a click on a widget into a pointer click at its centre, once the widget is known to be
 * pressable.
 */
#include "support/widget_presses.h"

#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace test {

glm::vec2 CentreOf(engine::SceneObject& widget) {
    return widget.Get<engine::Widget>()->ScreenCentre();
}

void Click(TestEngine& game, engine::SceneObject& widget) {
    const glm::vec2 centre = CentreOf(widget);
    // Looked up only for the failure message below.
    const engine::Ref<engine::Graphic> hit = engine::GraphicAt(centre);
    ASSERT_TRUE(engine::CanBePressed(widget))
        << widget.name << " cannot be pressed; the pointer hits " << (hit ? hit->Owner().name : "nothing");
    game.Click(centre);
}

void Click(TestEngine& game, std::string_view name) {
    const engine::Ref<engine::SceneObject> widget = engine::FindObject(name);
    // A failed assertion returns from this function, so an empty reference is not used below; the
    // caller goes on.
    ASSERT_TRUE(widget) << "No active object is named " << name;
    Click(game, *widget);
}

}  // namespace test
