#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/progress/part_type.h"

namespace engine {
class Camera;
}
namespace Tab {
class Tabs;
}
class AssembleManager;
class BaseRotator;
class RaceInitializer;
class Slot;

/// The base of the lessons that script a build screen. A lesson locks the controls that it does not need,
/// points at the next thing to do, and gives the Start button back at its end.
///
/// No step is saved: a lesson finds its place from the vehicle. One that cannot be paid for or finished
/// unlocks everything and ends.
class TutorialHandler : public engine::Component {
public:
    engine::Ref<engine::Transform> tap;      ///< On an overlay canvas, whose centre is its origin.
    engine::Ref<engine::Transform> control;  ///< Shows how to steer.
    engine::Ref<engine::Transform> rotate;
    /// Its first child holds the released hand and the pressed one, in that order.
    engine::Ref<engine::Transform> drag;
    engine::Refs<engine::Transform> slotPoints;  ///< Over the shop's first two slots.

    /// The ends of a drag, in screen pixels.
    struct Stroke {
        glm::vec2 start;
        glm::vec2 end;
    };

    int StepCount() const { return stepCount; }
    /// What the drag hint showed last.
    Stroke ShownStroke() const { return stroke; }

protected:
    /// The scenes come round again after this level, but their lessons do not.
    static constexpr int kLastLevelWithLessons = 9;

    // Where the shop's buttons are on the canvas.
    static constexpr glm::vec2 PurchasePosition_1{-310.0f, -620.0f};
    static constexpr glm::vec2 PurchasePosition_2{10.0f, -620.0f};
    static constexpr glm::vec2 kWeaponTabPosition{-70.0f, -285.0f};
    static constexpr glm::vec2 kUpgradeButtonPosition{220.0f, -780.0f};

    virtual bool IsDue() const;
    /// Called on the first frame, when the vehicle may not have been rebuilt yet.
    virtual void LockControls() = 0;
    virtual engine::Wait SettlingTime() const { return WAIT_FOR_SECONDS; }
    /// Called after that wait, to show the first hint.
    virtual void Begin() = 0;
    /// Called in every frame from then on in which no part is being dragged, until the Start hint.
    virtual void Advance() = 0;

    void OnFirstFrame() override;

    void Show_Tap(glm::vec2 position);
    void Hide_Tap();
    /// From one screen point to another, in an arc if `curve` is set.
    void Show_Drag(glm::vec2 start, glm::vec2 end, bool curve = false);
    void Hide_Drag();
    void Show_Rotate();
    void Hide_Rotate();
    void Show_ClickStart();
    void Show_CarControl();

    /// Takes away the Start button and the turning of the base, and opens a tab.
    void ConfineTo(PartType tab);
    void LockTabs(std::initializer_list<PartType> locked);
    /// Keeps the slot's purchase button enabled exactly while the player owns fewer than `needed`. Ends the
    /// lesson and returns false when the coins do not cover the rest.
    bool Supply(Slot& slot, int needed);
    /// Ends the lesson and returns false when the vehicle is too full for a part to be fitted or moved.
    bool RequireRoom();
    /// Unlocks every control and part, and deactivates this object with its hints.
    void EndLesson();

    glm::vec2 SlotPoint(int index) const;
    glm::vec2 ScreenPointOf(glm::vec3 worldPoint) const;
    /// The screen point of a place measured from the vehicle's origin, in world axes.
    glm::vec2 VehiclePoint(glm::vec3 offset) const;
    static glm::vec2 Inventory();
    // The wheel places on the side that faces the camera: the middle one, and those to its left and right.
    glm::vec2 Wheel_00() const { return VehiclePoint({0.8f, -1.0f, 0.0f}); }
    glm::vec2 Wheel_B1() const { return VehiclePoint({0.8f, -1.0f, -1.0f}); }
    glm::vec2 Wheel_F1() const { return VehiclePoint({0.8f, -1.0f, 1.0f}); }

    engine::Ref<Tab::Tabs> tabs;
    engine::Ref<AssembleManager> am;
    engine::Ref<BaseRotator> rotator;
    int stepCount = 0;
    bool dragActive = false;
    bool tapActive = false;
    bool rotateActive = false;

private:
    void OnFrame() override;

    void OnStart();
    engine::Routine StartLesson();
    void Hide_ClickStart();
    engine::Routine ShowSteering();
    void SetDragPressed();
    void SetDragReleased();

    const engine::Wait WAIT_FOR_SECONDS = engine::Seconds(0.05f);
    engine::Ref<RaceInitializer> raceInitializer;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::SceneObject> dragPointerReleasedSpriteObject;
    engine::Ref<engine::SceneObject> dragPointerPressedSpriteObject;
    engine::TweenHandle dragSequence;
    Stroke stroke;
    bool underWay = false;
};
