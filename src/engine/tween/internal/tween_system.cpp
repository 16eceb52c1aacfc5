/*
 * Plays started tweens. In each of its two phases the system advances the playbacks whose clock
 * belongs there; a playback adds the time passed, finishes as many loops as fit in it and shows
 * the steps reached. Ending a tween only sets a flag, and Run removes the ended ones after its
 * pass, so callbacks may start or kill tweens while the list is being walked.
 */
#include "engine/tween/internal/tween_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine::detail {
namespace {

/// Seconds by which a moment may be early and still count as reached, so that rounding in the sum of the
/// frame times does not cost a frame.
constexpr float kTolerance = 1e-5f;

}  // namespace

TweenPlayback::TweenPlayback(Tween tween)
    : plan(std::move(tween)),
      states(plan.steps.size()),
      startFrame(time::FrameCount()),
      startTime(time::Now()) {
    // ShowSteps walks the steps by time. The stable sort keeps those with the same start in the
    // order in which they were planned.
    std::ranges::stable_sort(plan.steps, {}, &Tween::Step::start);
}

bool TweenPlayback::IsPlaying() const {
    return !over && std::ranges::all_of(plan.targets, &RefId::IsAlive);
}

bool TweenPlayback::RunsIn(Phase phase) const {
    return phase == (plan.clock == TweenClock::PhysicsStep ? Phase::PhysicsTimers : Phase::Tweens);
}

bool TweenPlayback::HasTarget(RefId target) const {
    return std::ranges::find(plan.targets, target) != plan.targets.end();
}

void TweenPlayback::Advance() {
    elapsed += Delta();
    // One long frame can finish several loops: with a length of 1 and 2.5 seconds elapsed, two
    // loops end here and the third is shown at 0.5.
    while (elapsed + kTolerance >= plan.length) {
        ShowSteps(plan.length);
        if (!IsPlaying()) return;
        if (plan.loops != Tween::kForever && loop + 1 >= plan.loops) {
            // Set before the callback, so that the tween already counts as ended inside it.
            over = true;
            if (plan.onComplete) plan.onComplete();
            return;
        }
        BeginNextLoop();
        // A loop without length would never use up the elapsed time, so it plays once per turn.
        if (plan.length <= kTolerance) return;
    }
    ShowSteps(float(elapsed));
}

/// The frame or step in which the tween was started had passed by then, and does not count.
float TweenPlayback::Delta() const {
    // Several physics steps can fall within one frame, so for that clock the time must match as
    // well.
    const bool sameStep = plan.clock != TweenClock::PhysicsStep || time::Now() == startTime;
    if (time::FrameCount() == startFrame && sameStep) return 0.0f;
    return plan.clock == TweenClock::Unscaled ? time::UnscaledDelta() : time::Delta();
}

void TweenPlayback::ShowSteps(float secondsIntoLoop) {
    const bool backward = IsBackward();
    const bool loopIsOver = secondsIntoLoop >= plan.length;
    for (std::size_t turn = 0; turn < states.size() && IsPlaying(); ++turn) {
        const std::size_t index = backward ? states.size() - 1 - turn : turn;
        const Tween::Step& step = plan.steps[index];
        // On the way back a step's place is mirrored: in a length of 1, a step from 0.2 to 0.5
        // runs from 0.5 to 0.8.
        const float into =
            secondsIntoLoop - (backward ? plan.length - step.start - step.seconds : step.start);
        if (states[index].done || (into < -kTolerance && !loopIsOver)) continue;

        states[index].done = loopIsOver || into + kTolerance >= step.seconds;
        // A step of zero seconds is always done by now, so it never reaches the division by its
        // length.
        const float share = states[index].done ? 1.0f : InverseLerp(0.0f, step.seconds, into);
        ShowStep(index, backward ? 1.0f - share : share);
    }
}

void TweenPlayback::ShowStep(std::size_t index, float share) {
    const Tween::Step& step = plan.steps[index];
    if (step.call) return step.call();
    Tween::Apply& apply = states[index].apply;
    // Kept for later loops, which therefore replay from the value read the first time.
    if (!apply) apply = step.begin();
    apply(ApplyEase(step.ease, share));
}

void TweenPlayback::BeginNextLoop() {
    ++loop;
    // The tolerance can end a loop slightly early, which would leave a negative remainder.
    elapsed = std::max(0.0, elapsed - plan.length);
    // Goes from last to first, so that where several steps change the same property, the earliest
    // one's starting value stays.
    for (std::size_t index = states.size(); index-- > 0;) {
        states[index].done = false;
        const bool waitsAtItsStart = !plan.yoyo && plan.steps[index].begin && plan.steps[index].start > 0.0f;
        if (waitsAtItsStart && IsPlaying()) ShowStep(index, 0.0f);
    }
}

TweenSystem::TweenSystem() {
    scenes::OnUnloaded().Add(this, [this](const Scene&) {
        for (const auto& playback : playbacks) {
            if (playback->EndsWithScene()) playback->Kill();
        }
    });
}

TweenHandle TweenSystem::Play(Tween tween) {
    return TweenHandle(playbacks.emplace_back(std::make_shared<TweenPlayback>(std::move(tween))));
}

void TweenSystem::KillAll(RefId target) {
    for (const auto& playback : playbacks) {
        if (playback->HasTarget(target)) playback->Kill();
    }
}

void TweenSystem::Run(Phase phase) {
    if (phase != Phase::Tweens && phase != Phase::PhysicsTimers) return;
    // Callbacks add to the list; what they start waits for the next turn.
    for (std::size_t i = 0, count = playbacks.size(); i < count; ++i) {
        // Refers to the playback itself, not to its place in the vector, which may reallocate when
        // a callback starts a tween.
        TweenPlayback& playback = *playbacks[i];
        if (!playback.RunsIn(phase) || !playback.IsPlaying()) continue;
        if (!log::Guard("Tween", [&] { playback.Advance(); })) playback.Kill();
    }
    std::erase_if(playbacks, [](const auto& playback) { return !playback->IsPlaying(); });
}

}  // namespace engine::detail
