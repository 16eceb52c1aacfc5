/*
 * Checks the base classes for buttons and panels through two small subclasses that write each
 * callback they receive into a string. Comparing the whole string tests the order and the number
 * of calls at once, so a doubled or missing callback shows up. The fixture supplies a game
 * manager, a boot scene and a canvas.
 */
#include "modules/hud/ui_bases.h"

#include <gmock/gmock.h>

#include "content/scenes/boot_scene.h"
#include "content/startup/start_templates.h"
#include "content/ui/widgets.h"
#include "support/widget_presses.h"

namespace {

using testing::SizeIs;

class Key : public UIButtonWithEventTrigger {
public:
    std::string heard;

private:
    void OnButtonPointerDown() override { heard += "down "; }
    void OnButtonPointerUp() override { heard += "up "; }
    void OnButtonClick() override { heard += "click "; }
};

class Panel : public UIElement {
public:
    std::string heard;

private:
    void OnCanvasEnabled() override { heard += "shown "; }
    void OnCanvasDisabled() override { heard += "hidden "; }
};

class UIBases : public testing::Test {
protected:
    // Runs after the members are initialized, so the engine is already there to receive the
    // manager.
    UIBases() { content::GameManagerTemplate().Instantiate(); }

    test::TestEngine game{engine::Project{.buildList = {{content::kBootSceneName, [] {}}}}};
    engine::SceneObject& canvas = content::CreateCanvas("Screen").Owner();
};

TEST_F(UIBases, AButtonHearsEachPressOnceAndOnlyWhileEnabled) {
    engine::SceneObject& object = content::AddButton(canvas, "Key", {{}, {{300, 150}}}, {}).button.Owner();
    object.Add<engine::PointerRelay>();
    auto& key = object.Add<Key>();
    key.SetEnabled(false);
    test::Click(game, object);
    key.SetEnabled(true);
    test::Click(game, object);
    // The click made while the key was disabled leaves no trace, and enabling it again does not
    // register it twice.
    EXPECT_EQ(key.heard, "down up click ");
}

TEST_F(UIBases, APanelIsShownOnlyOnceItsParentsAre) {
    engine::SceneObject& parent = canvas.AddChild("Parent");
    auto& panel = canvas.Add<Panel>();
    panel._rootObject = parent.AddChild("Root");
    panel.SetCanvasVisibility(true);
    panel.SetCanvasVisibility(false);
    parent.SetActive(false);
    // The request comes while the parent is hidden, so the callback has to wait. Three steps bring
    // nothing, and it follows within a step once the parent is active.
    panel.SetCanvasVisibility(true);
    game.Step(3);
    EXPECT_EQ(panel.heard, "shown hidden ");
    parent.SetActive(true);
    game.Step();
    EXPECT_EQ(panel.heard, "shown hidden shown ");
}

TEST_F(UIBases, MissingPiecesAreOnlyLogged) {
    canvas.Add<Key>().SetEnabled(false);
    canvas.Add<Panel>().SetCanvasVisibility(true);
    // The key has no button beneath it and the panel no root object; together they log three
    // errors and carry on without throwing.
    EXPECT_THAT(game.TakeErrors(), SizeIs(3));
}

}  // namespace
