#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/tween/tween.h"

namespace engine::detail {

/// A started tween and how far it has got.
class TweenPlayback {
public:
    explicit TweenPlayback(Tween tween);

    bool IsPlaying() const;
    void Kill() { over = true; }

    bool RunsIn(Phase phase) const;
    bool HasTarget(RefId target) const;
    bool EndsWithScene() const { return plan.targets.empty() && !plan.keptAcrossScenes; }

    /// Moves on by the time that its clock has just counted.
    void Advance();

private:
    struct StepState {
        Tween::Apply apply;  ///< Empty until the step is first reached.
        bool done = false;   ///< In this loop.
    };

    float Delta() const;
    bool IsBackward() const { return plan.yoyo && loop % 2 == 1; }
    void ShowSteps(float secondsIntoLoop);
    void ShowStep(std::size_t index, float share);
    void BeginNextLoop();

    Tween plan;
    std::vector<StepState> states;  ///< One for each step of the plan.
    std::int64_t startFrame;
    float startTime;
    double elapsed = 0.0;  ///< Seconds into this loop.
    std::int64_t loop = 0;
    bool over = false;
};

/// Advances the started tweens, oldest first.
class TweenSystem final : public System {
public:
    TweenSystem();

    TweenHandle Play(Tween tween);
    void KillAll(RefId target);

    void Run(Phase phase) override;

private:
    std::vector<std::shared_ptr<TweenPlayback>> playbacks;
};

}  // namespace engine::detail
