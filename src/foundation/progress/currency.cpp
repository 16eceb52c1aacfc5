/*
 * Holds the balance in one shared Wallet, filled from the preferences on first use and written
 * back by each successful transaction. Transaction checks the range, stores the result, and then
 * notifies the listeners.
 */
#include "foundation/progress/currency.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/static.h"
#include "engine/storage/preferences.h"

namespace Currency {
namespace {

struct Wallet {
    std::optional<int> balance;
    glm::vec3 position;
    engine::Event<TransactionMode> onBalanceChanged;
    engine::Event<bool> onTransaction;
};

engine::Static<Wallet> wallet;

}  // namespace

void Init() {
    // A stored -5 is read as 0; the store itself keeps it until a transaction succeeds.
    wallet->balance = std::max(engine::Prefs().GetInt(BALANCE), 0);
}

int Balance() {
    if (!wallet->balance) Init();
    return *wallet->balance;
}

bool Transaction(int value, TransactionMode mode) {
    // Added in 64 bits so that the range check can see an overflow: 2147483647 plus 1 gives
    // 2147483648, which is refused.
    const std::int64_t result = std::int64_t{Balance()} + value;
    const bool succeeded = result >= 0 && result <= std::numeric_limits<int>::max();
    if (succeeded) {
        wallet->balance = static_cast<int>(result);
        engine::Prefs().SetInt(BALANCE, *wallet->balance);
        // Memory and store are both up to date by now, so a listener that calls Balance gets the
        // new amount.
        wallet->onBalanceChanged.Raise(mode);
    }
    wallet->onTransaction.Raise(succeeded);
    return succeeded;
}

void InitialBonus(int value) {
    if (!engine::Prefs().Has(BALANCE)) Transaction(value);
}

void AddListner(engine::Listener<TransactionMode> listener) {
    wallet->onBalanceChanged.Add(std::move(listener));
}

void RemoveListner(const engine::Listener<TransactionMode>& listener) {
    wallet->onBalanceChanged.Remove(listener);
}

engine::Event<bool>& OnTransactionSucceedEvent() {
    return wallet->onTransaction;
}

glm::vec3 Position() {
    return wallet->position;
}

void SetPosition(glm::vec3 position) {
    wallet->position = position;
}

}  // namespace Currency
