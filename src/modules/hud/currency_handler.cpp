/*
 * Keeps the displayed amount in step with the Currency balance while enabled. Each change notice
 * stops the running count and then either sets the number directly, counts towards it, or sends
 * coins that raise it as they land. currencyValue is the balance last read, and displayValue is
 * the number on screen, from which the next count starts. countsStopped tells coins still in
 * flight whether the count that sent them is still the current one.
 */
#include "modules/hud/currency_handler.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "modules/hud/in_back.h"

namespace {

constexpr int kPoolCapacity = 20;
constexpr int kMostCoinsKept = 40;
constexpr float kScatter = 50.0f;  ///< Screen pixels around the starting point.
constexpr float kFlightTime = 0.75f;

}  // namespace

void CurrencyHandler::SetDisplayValue(int value) {
    displayValue = value;
    displayText->text = std::to_string(value);
}

void CurrencyHandler::OnCreate() {
    using Coin = engine::Ref<engine::SceneObject>;
    Instance = this;
    pool = engine::ObjectPool<Coin>({
        .create = [this] { return Coin(currencyTemplate.Instantiate(GetTransform())); },
        .onTake = [](const Coin& coin) { coin->SetActive(true); },
        .onReturn = [](const Coin& coin) { coin->SetActive(false); },
        .onDiscard = [](const Coin& coin) { engine::Destroy(coin); },
        .capacity = kPoolCapacity,
        .maxSize = kMostCoinsKept,
    });
    Currency::Init();
}

void CurrencyHandler::OnEnable() {
    // The balance may have changed while nothing was listening, so it is read directly here.
    currencyValue = Currency::Balance();
    SetDisplayValue(currencyValue);
    Currency::AddListner({this, &CurrencyHandler::OnBalanceChanged});
}

void CurrencyHandler::OnFrame() {
    InBack::UpdateAll();
}

void CurrencyHandler::OnDisable() {
    Currency::RemoveListner({this, &CurrencyHandler::OnBalanceChanged});
    StopCount();
    InBack::ClearAll();
}

void CurrencyHandler::OnBalanceChanged(TransactionMode mode) {
    currencyValue = Currency::Balance();
    // Comes first in every mode, or the old count would go on writing over the new number.
    StopCount();
    if (mode == TransactionMode::Instant) {
        SetDisplayValue(currencyValue);
    } else {
        displayRoutine = StartRoutine(Count(mode));
    }
}

void CurrencyHandler::StopCount() {
    displayRoutine.Stop();
    // Marks the values carried by coins already in flight as outdated; stopping the routine does
    // not reach those coins.
    ++countsStopped;
}

engine::Routine CurrencyHandler::Count(TransactionMode mode) {
    // Kept aside because displayValue moves during the loop, while progress is measured from the
    // start.
    const int startValue = displayValue;
    const auto difference = static_cast<float>(currencyValue - displayValue);
    const glm::vec3 startPoint = Currency::Position();
    const float startTime = engine::time::Now();
    // At least one step avoids dividing by zero and makes sure that the balance is reached.
    const int steps = std::max(transitionSteps, 1);

    for (int step = 1; step <= steps; ++step) {
        co_await engine::Seconds(transitionDuration / static_cast<float>(steps));
        // Uses the time that has really passed, so late frames do not slow the count. From 100 to
        // 150 over 1 second in 5 steps, the first step at 0.2 seconds gives 110; at 0.24 seconds
        // it gives 112.
        const float progress = engine::InverseLerp(0.0f, transitionDuration, engine::time::Now() - startTime);
        // A float cannot hold every large difference, so the last step takes the balance itself.
        const int value =
            step == steps ? currencyValue
                          : engine::TruncateToInt(double(startValue) + std::nearbyint(progress * difference));
        if (mode == TransactionMode::Visual) {
            // The number on screen waits for the coin to land.
            SendCoin(startPoint, value);
        } else {
            SetDisplayValue(value);
        }
    }
}

void CurrencyHandler::SendCoin(glm::vec3 from, int valueOnLanding) {
    const engine::Ref<engine::SceneObject> coin = pool.Take();
    const float x = from.x + engine::random::Range(-kScatter, kScatter);
    const float y = from.y + engine::random::Range(-kScatter, kScatter);
    coin->GetTransform().SetPosition({x, y, 0.0f});

    // Copies the present countsStopped. If the balance changes in flight, the numbers differ on
    // landing: the coin still goes back to the pool, but its old value is not shown.
    const auto land = [this, coin, valueOnLanding, count = countsStopped] {
        pool.Return(coin);
        if (count == countsStopped) SetDisplayValue(valueOnLanding);
    };
    InBackExtension::MoveInBack(coin->GetTransform(), CurrencyIconPosition(), kFlightTime, land);
}
