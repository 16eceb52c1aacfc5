#pragma once

#include "engine/core/object_pool.h"
#include "engine/scene/object_template.h"
#include "foundation/progress/currency.h"

namespace engine {
class Label;
}

/// The HUD's coin counter. It shows the wallet's balance, and each change as its transaction asks.
class CurrencyHandler : public engine::Component {
public:
    static inline engine::Ref<CurrencyHandler> Instance;

    engine::ObjectTemplate currencyTemplate;      ///< The coin that flies in a visual count.
    engine::Ref<engine::Transform> currencyIcon;  ///< Where those coins land.
    engine::Ref<engine::Label> displayText;
    float transitionDuration = 1.0f;  ///< Game seconds that a count takes.
    int transitionSteps = 20;

    /// The number on the screen.
    int DisplayValue() const { return displayValue; }
    void SetDisplayValue(int value);

    glm::vec3 CurrencyIconPosition() const { return currencyIcon->Position(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void OnBalanceChanged(TransactionMode mode);
    void StopCount();
    engine::Routine Count(TransactionMode mode);
    void SendCoin(glm::vec3 from, int valueOnLanding);

    engine::RoutineHandle displayRoutine;
    int countsStopped = 0;  ///< Tells a landing coin whether its count still holds.
    int currencyValue = 0;
    int displayValue = 0;
    engine::ObjectPool<engine::Ref<engine::SceneObject>> pool;
};
