/*
 * Queues texts during a frame and, in the effects phase, copies them by index onto labels that are
 * kept from frame to frame. The queue is then emptied, so a text that should stay must be queued
 * again each frame.
 */
#include "engine/ui/debug_text.h"

#include <limits>

#include "engine/core/system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float kOutlineWidth = 0.06f;

class DebugOverlay final : public System {
public:
    void Add(DebugText text) { texts.push_back(std::move(text)); }

    void Run(Phase phase) override {
        if (phase != Phase::Effects) return;
        while (labels.size() < texts.size()) labels.emplace_back(AddLabel());
        // Labels beyond this frame's texts get an empty one, which wipes what they showed before.
        for (std::size_t i = 0; i < labels.size(); ++i)
            Show(*labels[i], i < texts.size() ? texts[i] : DebugText{});
        texts.clear();
    }

private:
    static void Show(Label& label, const DebugText& text) {
        label.text = text.text;
        label.fontSize = text.fontSize;
        label.color = text.color;
        // The corner counts downward but the anchored position upward, so a corner of (10, 20) is
        // placed at (10, -20).
        label.GetWidget().SetAnchoredPosition({text.corner.x, -text.corner.y});
    }

    Label& AddLabel() {
        if (!canvas) {
            canvas = CreateObject("Debug text");
            canvas->Add<Canvas>().sortingOrder = std::numeric_limits<int>::max();
            KeepAcrossScenes(*canvas);
        }
        Label& label = canvas->AddChild("Line").Add<Label>();
        label.alignment = align::kTopLeft;
        label.outlineWidth = kOutlineWidth;
        label.GetWidget().SetAnchor(align::kTopLeft);
        label.GetWidget().SetPivot(align::kTopLeft);
        return label;
    }

    std::vector<DebugText> texts;
    Ref<SceneObject> canvas;
    Refs<Label> labels;
};

}  // namespace

void ShowDebugText(DebugText text) {
    Use<DebugOverlay>().Add(std::move(text));
}

}  // namespace engine
