/*
 * Measures the frame rate from game time and writes it, with a recent low, to a label. Both
 * components pass their own meter and displayed rate to `Report` each frame, and differ in how
 * they set themselves up.
 */
#include "foundation/overlays/fps_reporter.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "foundation/values/build_spec_manager.h"

namespace {

constexpr float kLowestLifetime = 1.0f;
constexpr float kRefreshInterval = 0.1f;
constexpr int kToolsFrameRate = 120;

/// Samples this frame, refreshes the rate on display when it is due, and shows it with the lowest.
void Report(FrameRateMeter& meter, int& shown, engine::Ref<engine::Label> label) {
    if (meter.Measure()) shown = meter.Rate();
    if (label) label->text = engine::Format("FPS: {0}\nMin: {1}", shown, meter.Lowest());
}

}  // namespace

bool FrameRateMeter::Measure() {
    thisFrameTime = engine::time::Now();
    // Also keeps the division below from a zero or negative interval.
    if (thisFrameTime <= lastFrameTime) return false;
    fps0 = engine::RoundToInt(1.0f / (thisFrameTime - lastFrameTime));
    lastFrameTime = thisFrameTime;

    // A low is held for a second, then replaced by the current rate even if that is higher. A
    // first value of 0 cannot be undercut, so it stands until game time passes 1 second.
    if (fps0 < lowest || thisFrameTime > lowestFrameOccurTime + kLowestLifetime) {
        lowest = fps0;
        lowestFrameOccurTime = thisFrameTime;
    }
    if (thisFrameTime <= lastDispTime + kRefreshInterval) return false;
    lastDispTime = thisFrameTime;
    return true;
}

void FPSReporter::OnCreate() {
    engine::time::SetTargetFrameRate(kToolsFrameRate);
    fpsText = Owner().GetInChildren<engine::Label>();
    engine::KeepAcrossScenes(Owner());
}

void FPSReporter::OnFrame() {
    Report(meter, fps, fpsText);
}

void TROV::FPSReporter::OnFirstFrame() {
    if (!BuildSpecManager::enableFPSReporter()) return engine::Destroy(Owner());
    fpsText = Owner().Get<engine::Label>();
    if (targetFrameRate > 0) engine::time::SetTargetFrameRate(targetFrameRate);

    const engine::Ref parent = GetTransform().Parent();
    if (dontDestroy) engine::KeepAcrossScenes(parent ? parent->Owner() : Owner());
}

void TROV::FPSReporter::OnFrame() {
    Report(meter, fpsDisp, fpsText);
}
