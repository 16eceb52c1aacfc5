#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

/// The repeated and delayed actions of one `ActionService`, and the frame hook that runs them.
class ActionSchedule : public engine::Component {
public:
    using Action = std::function<void()>;

protected:
    // These two log why not.
    static bool CanRepeat(engine::Ref<engine::Component> mono, const Action& act);
    static bool CanDelay(const Action& act);

    int Repeat(engine::Ref<engine::Component> mono, Action act, float timeGap, float initialGap);
    bool StopRepeating(int key);
    void Delay(Action act, float delay, bool useRealTime, std::optional<engine::Ref<engine::Component>> mono);

private:
    struct UpdateableAction {
        engine::Ref<engine::SceneObject> _go;
        engine::Ref<engine::Component> mono;
        Action act;
        float timeGap;
        float lastTime;

        /// The object of `mono`, looked up again once the one held is gone.
        engine::SceneObject& go();
        bool IsDue();
    };

    struct DelayedAct {
        /// No action is an error, but the entry is made all the same.
        DelayedAct(Action act, float time, bool useRealTime,
                   std::optional<engine::Ref<engine::Component>> mono);

        Action act;
        float time;  ///< When it is due, on its own clock.
        bool useRealTime;
        bool needsMono;
        engine::Ref<engine::Component> monoRef;

        void Run() const;
    };

    void OnFrame() override;
    void Update_UpdatableActions();
    void Update_DelayedActions();
    bool IsTrashed(int key) const;

    int actCount = 0;
    std::map<int, UpdateableAction> updateableActionDictionary;
    std::vector<int> trashList;  ///< Removed already, but in the table until a pass has ended.
    std::vector<DelayedAct> delayedActions;
};

/// Runs actions later, or again and again, for code that has no frame hook of its own. Each `Service` that
/// derives from it is made on first use and kept across scenes. What an action throws is logged, and that
/// action is dropped.
template <class Service>
class ActionService : public ActionSchedule {
public:
    static Service& Init() {
        if (!instance) {
            engine::SceneObject& object = engine::CreateObject("Centralization Manager");
            engine::KeepAcrossScenes(object);
            instance = object.Add<Service>();
        }
        return *instance;
    }

    /// Runs `act` after `initialGap` (at once if that is 0) and then at least `timeGap` game seconds apart,
    /// while `mono` is active and enabled. Returns the key for `Remove_Update`, or -1 after an error.
    static int Add_Update(engine::Ref<engine::Component> mono, Action act, float timeGap = 0.0f,
                          float initialGap = 0.0f) {
        return CanRepeat(mono, act) ? Init().Repeat(mono, std::move(act), timeGap, initialGap) : -1;
    }
    /// Tells whether there was such an action.
    static bool Remove_Update(int key) { return instance && instance->StopRepeating(key); }

    /// Runs `act` once, in the first pass at or after the delay, which may still be in this frame.
    static void Add_DelayedAct(Action act, float delay, bool useRealTime = false) {
        if (CanDelay(act)) Init().Delay(std::move(act), delay, useRealTime, std::nullopt);
    }
    /// The same, unless `mono` is destroyed first. Disabling or deactivating it changes nothing.
    static void Add_DelayedMonoAct(engine::Ref<engine::Component> mono, Action act, float delay,
                                   bool useRealTime = false) {
        if (CanDelay(act)) Init().Delay(std::move(act), delay, useRealTime, mono);
    }

private:
    static inline engine::Ref<Service> instance;
};
