#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "foundation/scheduling/batched_update.h"

namespace CentralDelayConstant {
inline constexpr int EXECUTION_ORDER_FOR_CENTRALDELAY = -99900;
}

/// Keeps countdowns in game time, which `BatchedUpdate` ticks. A scene unload therefore stops all of them,
/// even those that do not ask to be cancelled.
class CentralDelay final : public engine::Component {
public:
    /// One made directly, not by `SetDelay`, runs only for as long as its maker keeps it.
    class DelayInstance final : public engine::Referable, public IBatchedUpdateHandler {
    public:
        explicit DelayInstance(float delay, bool cancelOnSceneLoad = true,
                               engine::Listener<> OnDelayEnd = {});
        DelayInstance(float delay, bool cancelOnSceneLoad, engine::Listener<float> OnProgression,
                      engine::Listener<> OnDelayEnd = {});

        bool CancelOnSceneLoad() const { return cancelOnSceneLoad; }
        /// Whether it has run out or been cancelled.
        bool IsFinished() const { return finished; }

        /// Stops it from the next pass on, without its end action.
        void ForceUnregister();
        void OnBatchedUpdate() override;

    private:
        float _remainingDelay;
        float _delay;
        bool cancelOnSceneLoad;
        bool finished = false;
        engine::Listener<float> _OnProgression;
        engine::Listener<> _OnDelayEnd;
    };

    static inline engine::Ref<CentralDelay> Instance;

    /// The start hook.
    static void CreateSingletonReference();

    /// `OnProgression` hears every frame the fraction still to wait, which may end a little below 0.
    std::shared_ptr<DelayInstance> SetDelay(float delay, bool cancelOnSceneLoad = true,
                                            engine::Listener<float> OnProgression = {},
                                            engine::Listener<> OnDelayEnd = {});

protected:
    int ExecutionOrder() const override { return CentralDelayConstant::EXECUTION_ORDER_FOR_CENTRALDELAY; }
    void OnCreate() override;

private:
    void OnFrame() override { DropFinished(); }
    void CancelForSceneChange();
    void DropFinished();

    std::vector<std::shared_ptr<DelayInstance>> _listOfDelayInstance;
};
