#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

/// The frame rate by game time, refreshed ten times a second, and the lowest of the last second.
class FrameRateMeter {
public:
    explicit FrameRateMeter(int firstLowest) : lowest(firstLowest) {}

    /// Call it once a frame. While game time stands still, the readings stay.
    void Measure();
    std::string Text() const;

private:
    int fps = 0;  ///< On display.
    int lowest;
    float lastFrameTime = 0.0f;
    float thisFrameTime = 0.0f;
    float lowestFrameOccurTime = 0.0f;
    float lastDispTime = 0.0f;
};

/// The tools library's readout, on the first label on or below its object. It asks for 120 frames a second,
/// and is kept across scenes.
class FPSReporter final : public engine::Component {
protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Label> fpsText;
    FrameRateMeter meter{999};
};

namespace TROV {

/// The framework's readout, on the label of its object. In a build flavour without one it destroys the
/// object.
class FPSReporter final : public engine::Component {
public:
    bool dontDestroy = false;  ///< Keeps the parent, usually the canvas, across scenes.
    int targetFrameRate = 0;   ///< Asked for when above 0.

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Label> fpsText;
    FrameRateMeter meter{0};
};

}  // namespace TROV
