#pragma once

#include "engine/core/event.h"
#include "modules/lifecycle/game_behaviour.h"

class BaseAI;

/// A scene's registry of enemies.
class AIController : public GameBehaviour {
public:
    /// The one created last.
    static inline engine::Ref<AIController> Instance;

    engine::BindableEvent<BaseAI&> OnAISpawnedEvent;
    engine::BindableEvent<BaseAI&> OnAIKilledEvent;

    void Register(BaseAI& ai);
    void Unregister(BaseAI& ai);

    /// The enabled enemies, spawned or not.
    const engine::Refs<BaseAI>& GetListOfAI() const { return _listOfAI; }
    /// Reorders that same list, the nearest first.
    const engine::Refs<BaseAI>& GetListOfAIByDistance(const engine::Transform& referencePoint);

protected:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnSpawnedCallback(BaseAI& ai) = 0;
    virtual void OnKilledCallback(BaseAI& ai) = 0;

private:
    engine::Refs<BaseAI> _listOfAI;
};
