#pragma once

#include "foundation/economy/currency_manager.h"

namespace TROV {

enum class CurrencyType { COIN, XP, LVL, ENERGY, STAR };

constexpr auto EnumNames(CurrencyType) {
    using enum CurrencyType;
    return std::to_array<EnumName<CurrencyType>>(
        {{COIN, "COIN"}, {XP, "XP"}, {LVL, "LVL"}, {ENERGY, "ENERGY"}, {STAR, "STAR"}});
}

/// The framework's balances, which have nothing to do with the game's own wallet. In a build flavour that
/// disables coin reduction, spending succeeds and takes nothing.
namespace Currency {

/// Made on first use, when the build flavour decides how many coins a new player has.
CurrencyManager<CurrencyType>& coinMan();

double Balance(CurrencyType type = CurrencyType::COIN);
/// A signed change. One that the balance cannot cover is dropped without a word.
void Transaction(CurrencyType type, double value);

bool Spend(CurrencyType type, double value);
inline bool Spend(double value) {
    return Spend(CurrencyType::COIN, value);
}

void Earn(CurrencyType type, double value);
inline void Earn(double value) {
    Earn(CurrencyType::COIN, value);
}

}  // namespace Currency
}  // namespace TROV
