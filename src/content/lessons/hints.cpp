#include "content/lessons/hints.h"

#include "content/ui/widgets.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape_kit.h"
#include "engine/ui/widget.h"
#include "game/tutorials/tutorial_handler.h"

namespace content {
namespace {

constexpr float kHandSize = 220.0f;
constexpr glm::vec2 kSlotPoints[] = {{-310.0f, -480.0f}, {10.0f, -480.0f}};

/// Repeats a little motion for as long as its object is shown.
class HintMotion : public engine::Component {
public:
    float period = 1.0f;
    std::function<void(float phase)> pose;  ///< The phase runs from 0 to 1.

protected:
    void OnEnable() override {
        shownAt = engine::time::Now();
        pose(0.0f);
    }

private:
    void OnFrame() override {
        pose(engine::Repeat(static_cast<float>(engine::time::Now() - shownAt) / period, 1.0f));
    }

    double shownAt = 0.0;
};

void Animate(engine::SceneObject& hint, float period, std::function<void(float)> pose) {
    auto& motion = hint.Add<HintMotion>();
    motion.period = period;
    motion.pose = std::move(pose);
}

float Swing(float phase) {
    return std::sin(2.0f * engine::kPi * phase);
}

engine::SceneObject& AddHint(engine::SceneObject& canvas, std::string name, glm::vec2 position = {}) {
    engine::SceneObject& hint = AddGroup(canvas, std::move(name), {position, glm::vec2(0.0f)});
    hint.SetActive(false);
    return hint;
}

/// Its fingertip is at its position, and it leans so as to leave what it points at in view.
engine::Image& AddHand(engine::SceneObject& parent, Icon hand) {
    engine::Image& image = AddIcon(parent, hand, {}, kHandSize);
    image.GetWidget().SetPivot(kFingertip);
    image.GetTransform().SetLocalPose({}, engine::FromEuler(0.0f, 0.0f, 25.0f));
    return image;
}

/// Where a tap hint's finger lands, from the middle of the button. The hand hangs below and to the right of
/// its fingertip, so a little to the left leaves a price or a label on the button readable.
constexpr glm::vec2 kTapAim{-50.0f, 0.0f};

engine::Transform& AddTapHint(engine::SceneObject& canvas) {
    engine::SceneObject& hint = AddHint(canvas, "Tap hint");
    engine::Image& ripple = AddImage(hint, "Ripple", sprites::Ring(), {kTapAim, glm::vec2(260.0f)});
    engine::Image& hand = AddHand(hint, Icon::Hand);
    Animate(hint, 0.9f, [&ripple, &hand](float phase) {
        const float lift = std::max(0.0f, -Swing(phase));
        hand.sprite = sprites::Of(lift > 0.0f ? Icon::Hand : Icon::HandPressed);
        hand.GetTransform().SetLocalPosition(glm::vec3(kTapAim, 0.0f) +
                                             glm::vec3(20.0f, -20.0f, 0.0f) * (1.0f + 2.0f * lift));
        ripple.GetTransform().SetLocalScale(engine::Lerp(0.2f, 1.0f, phase));
        ripple.color = theme::kWarning.WithAlpha(1.0f - phase * phase);
    });
    return hint.GetTransform();
}

engine::Transform& AddDragHint(engine::SceneObject& canvas) {
    engine::SceneObject& hint = AddHint(canvas, "Drag hint");
    engine::SceneObject& hands = AddGroup(hint, "Hands", {{}, glm::vec2(0.0f)});
    AddHand(hands, Icon::Hand);
    AddHand(hands, Icon::HandPressed);
    return hint.GetTransform();
}

/// A hand that sweeps to and fro under a pictogram and a few words.
engine::Transform& AddSweepHint(engine::SceneObject& canvas, std::string name, glm::vec2 position, Icon icon,
                                std::string text) {
    engine::SceneObject& hint = AddHint(canvas, std::move(name), position);
    engine::SceneObject& pill =
        AddPill(hint, "Caption", {{0, 110}, {{560, 130}}}, theme::kPanel.WithAlpha(0.85f)).Owner();
    AddIcon(pill, icon, {-190, 0}, 120, theme::kWarning);
    AddLabel(pill, std::move(text), {{60, 0}, {{360, 100}}}, {.size = 64});
    engine::Transform& hand = AddHand(hint, Icon::HandPressed).GetTransform();
    Animate(hint, 1.6f,
            [&hand](float phase) { hand.SetLocalPosition(engine::kRight * 260.0f * Swing(phase)); });
    return hint.GetTransform();
}

}  // namespace

void AddHints(TutorialHandler& lesson) {
    engine::SceneObject& canvas = MakeCanvas(lesson.Owner().AddChild("Hints"), order::kHud - 1).Owner();
    lesson.tap = AddTapHint(canvas);
    lesson.drag = AddDragHint(canvas);
    lesson.rotate = AddSweepHint(canvas, "Turn hint", {0, 690}, Icon::Turn, "滑动转半圈");
    lesson.control = AddSweepHint(canvas, "Steering hint", {0, -820}, Icon::Steer, "按住并滑动");
    for (const glm::vec2& point : kSlotPoints) {
        lesson.slotPoints.emplace_back(
            AddGroup(canvas, "Slot point", {point, glm::vec2(0.0f)}).GetTransform());
    }
}

engine::Transform& AddRingHint(engine::SceneObject& parent) {
    engine::SceneObject& ring = parent.AddChild("Ring hint");
    ring.SetActive(false);
    const engine::Shape shape =
        engine::shapes::Torus(0.44f, 0.04f, theme::kWarning, 28).Turned(0, 0, 90).At(0.25f, 0, 0);
    engine::AddMesh(ring, shape.ToMesh(), engine::Material::Make(engine::Shader::Unlit)).castsShadows = false;
    engine::Transform& transform = ring.GetTransform();
    Animate(ring, 0.9f, [&transform](float phase) { transform.SetLocalScale(1.0f + 0.08f * Swing(phase)); });
    return transform;
}

}  // namespace content
