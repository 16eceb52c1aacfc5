#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace TROV {

/// Runs actions later, or again and again, for code that has no frame hook of its own. It is made on first
/// use and kept across scenes. What an action throws is logged, and that action is dropped.
class Centralizer final : public engine::Component {
public:
    using Action = std::function<void()>;

    static Centralizer& Init();

    /// Runs `act` after `initialGap` (at once if that is 0) and then at least `timeGap` game seconds apart,
    /// while `mono` is active and enabled. Returns the key for `Remove_Update`, or -1 after an error.
    static int Add_Update(engine::Ref<engine::Component> mono, Action act, float timeGap = 0.0f,
                          float initialGap = 0.0f);
    /// Tells whether there was such an action.
    static bool Remove_Update(int key);

    /// Runs `act` once, in the first pass at or after the delay, which may still be in this frame.
    static void Add_DelayedAct(Action act, float delay, bool useRealTime = false);
    /// The same, unless `mono` is destroyed first. Disabling or deactivating it changes nothing.
    static void Add_DelayedMonoAct(engine::Ref<engine::Component> mono, Action act, float delay,
                                   bool useRealTime = false);

private:
    struct UpdateableAction {
        engine::Ref<engine::Component> mono;
        Action act;
        float timeGap;
        float lastTime;

        bool IsDue() const;
    };

    struct DelayedAct {
        Action act;
        float time;  ///< When it is due, on its own clock.
        bool useRealTime;
        bool needsMono;
        engine::Ref<engine::Component> monoRef;

        void Run() const;
    };

    static void Queue(DelayedAct delayed);

    void OnFrame() override;
    void Update_UpdatableActions();
    void Update_DelayedActions();
    bool IsTrashed(int key) const;

    static inline engine::Ref<Centralizer> instance;

    int actCount = 0;
    std::map<int, UpdateableAction> updateableActionDictionary;
    std::vector<int> trashList;  ///< Removed already, but in the table until a pass has ended.
    std::vector<DelayedAct> delayedActions;
};

}  // namespace TROV

namespace BehaviourExtender {

/// Runs `act` once after `delay` game seconds, unless `mono` is destroyed first.
inline void Add_DelayedAct(engine::Ref<engine::Component> mono, std::function<void()> act, float delay) {
    TROV::Centralizer::Add_DelayedMonoAct(mono, std::move(act), delay);
}

}  // namespace BehaviourExtender
