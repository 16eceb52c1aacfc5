/*
 * Offers reading, spending and earning as free functions over one shared manager, which is built
 * with starting coins, level and stars.
 */
#include "foundation/economy/framework_currency.h"

#include "foundation/values/build_spec_manager.h"

namespace TROV::Currency {
namespace {

constexpr double kFirstLevel = 1.0;
constexpr double kFirstStars = 100.0;

engine::Static<CurrencyManager<CurrencyType>> _coinMan([] {
    CurrencyManager<CurrencyType> manager;
    manager.EnsureInit(CurrencyType::COIN, BuildSpecManager::initialCoinBonus());
    manager.EnsureInit(CurrencyType::LVL, kFirstLevel);
    manager.EnsureInit(CurrencyType::STAR, kFirstStars);
    return manager;
});

}  // namespace

CurrencyManager<CurrencyType>& coinMan() {
    return *_coinMan;
}

double Balance(CurrencyType type) {
    return coinMan().GetBalance(type);
}

void Transaction(CurrencyType type, double value) {
    // Checked before the manager is touched: with reduction disabled, a change of -5 leaves the
    // balance alone.
    if (value < 0.0 && BuildSpecManager::disableCoinReduction()) return;
    coinMan().ChangeBy(type, value);
}

bool Spend(CurrencyType type, double value) {
    // The short circuit reports success without asking the manager; otherwise its answer decides.
    return BuildSpecManager::disableCoinReduction() || coinMan().ChangeBy(type, -value);
}

void Earn(CurrencyType type, double value) {
    coinMan().ChangeBy(type, value);
}

}  // namespace TROV::Currency
