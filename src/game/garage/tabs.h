#pragma once

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"
#include "game/shop/part_registry.h"

class Slot;

namespace engine {
class Canvas;
class Image;
class Label;
}  // namespace engine

namespace Tab {

class TabButton;
class TabPane;

/// The shop's tab bar. The index of a tab is the number of its `PartType`.
class Tabs final : public engine::Component {
public:
    /// Those of the open scene.
    static inline engine::Static<engine::Refs<TabButton>> buttons;
    static inline engine::Static<engine::Refs<TabPane>> panes;

    int defaultTab = 0;
    engine::Ref<engine::Transform> tabButtons;  ///< Each child is a button.
    engine::Ref<engine::Transform> tabPanes;    ///< Each child is a pane.
    engine::Ref<engine::Label> paneLabel;

    int selectedIndex = 0;

    static TabButton& ButtonOf(PartType type);
    /// Cockpits have no slots.
    static Slot& SlotOf(PartType type, int id);

    void Select(int index);
    /// Like `Select`, unless the tab is open already.
    void OnTabSelected(int index);

protected:
    void OnCreate() override;
};

class TabButton final : public engine::Component, public engine::PointerClickHandler {
public:
    int unlockedLevel = 0;  ///< It is hidden below this level.
    engine::Ref<engine::SceneObject> newItemIndicator;
    engine::Ref<engine::Image> background;  ///< Fades while the tab is closed.
    bool interactable = true;

    engine::BindableEvent<> onChosen;  ///< When the player opens the tab.

    void Init(Tabs& bar);
    /// Also clears the "new" marks of its unlocked parts.
    void Select();
    void Deselect();

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void OnFirstFrame() override;

private:
    const ShopItems& relevantParts() const;
    void Show(float scale, float alpha) const;
    void ClearNewMarks() const;

    engine::Ref<Tabs> tabs;
    int index = 0;
};

class TabPane final : public engine::Component {
public:
    int paneID = 0;  ///< The number of its `PartType`.
    engine::Ref<engine::Canvas> panecCanvas;
    engine::Refs<Slot> slots;  ///< By part ID, once initialised.

    void Init();
    void Select();
    void Deselect();
};

}  // namespace Tab
