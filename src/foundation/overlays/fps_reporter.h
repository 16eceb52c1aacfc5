#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

/// The frame rate by game time, and the lowest of the last second.
class FrameRateMeter {
public:
    explicit FrameRateMeter(int firstLowest) : lowest(firstLowest) {}

    /// Call it once a frame. True when the rate on display is due its refresh, at most ten times a second.
    /// While game time stands still, the readings stay and no refresh is due.
    bool Measure();
    int Rate() const { return fps0; }
    int Lowest() const { return lowest; }

private:
    int fps0 = 0;  ///< This frame's.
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
    int fps = 0;  ///< On display.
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
    int fpsDisp = 0;
};

}  // namespace TROV
