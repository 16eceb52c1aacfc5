#include "foundation/overlays/fps_reporter.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "foundation/values/build_spec_manager.h"

namespace {

constexpr float kLowestLifetime = 1.0f;
constexpr float kRefreshInterval = 0.1f;
constexpr int kToolsFrameRate = 120;

void Report(FrameRateMeter& meter, engine::Ref<engine::Label> label) {
    meter.Measure();
    if (label) label->text = meter.Text();
}

}  // namespace

void FrameRateMeter::Measure() {
    thisFrameTime = engine::time::Now();
    if (thisFrameTime <= lastFrameTime) return;
    const int rate = engine::RoundToInt(1.0f / (thisFrameTime - lastFrameTime));
    lastFrameTime = thisFrameTime;

    if (rate < lowest || thisFrameTime > lowestFrameOccurTime + kLowestLifetime) {
        lowest = rate;
        lowestFrameOccurTime = thisFrameTime;
    }
    if (thisFrameTime > lastDispTime + kRefreshInterval) {
        fps = rate;
        lastDispTime = thisFrameTime;
    }
}

std::string FrameRateMeter::Text() const {
    return engine::Format("FPS: {0}\nMin: {1}", fps, lowest);
}

void FPSReporter::OnCreate() {
    engine::time::SetTargetFrameRate(kToolsFrameRate);
    fpsText = Owner().GetInChildren<engine::Label>();
    engine::KeepAcrossScenes(Owner());
}

void FPSReporter::OnFrame() {
    Report(meter, fpsText);
}

void TROV::FPSReporter::OnFirstFrame() {
    if (!BuildSpecManager::enableFPSReporter()) return engine::Destroy(Owner());
    fpsText = Owner().Get<engine::Label>();
    if (targetFrameRate > 0) engine::time::SetTargetFrameRate(targetFrameRate);

    const engine::Ref parent = GetTransform().Parent();
    if (dontDestroy) engine::KeepAcrossScenes(parent ? parent->Owner() : Owner());
}

void TROV::FPSReporter::OnFrame() {
    Report(meter, fpsText);
}
