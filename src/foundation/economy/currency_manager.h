#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "engine/core/type_name.h"
#include "foundation/helpers/enum_names.h"
#include "foundation/helpers/number_text.h"
#include "foundation/persistence/hard_data.h"

/// A saved balance for each value of an enumeration. One that is met without `EnsureInit` starts at 0.
template <NamedEnum T>
class CurrencyManager {
public:
    /// Nothing is saved or loaded until the balance is first used.
    class CurrencyNatural {
    public:
        CurrencyNatural(T ID, double initValue, engine::Listener<> onChange = {})
            : idText(NameOf(ID)),
              hardDataID(engine::Format("BALANCE_{0}_{1}", DottedTypeName(), idText)),
              initialValue(initValue) {
            onBalanceChanged.Add(std::move(onChange));
        }

        /// Raised after every write, whether or not the balance changed.
        engine::Event<> onBalanceChanged;

        double balance() { return NumberText::FiniteAmount(Saved().value(), hardDataID); }
        void SetBalance(double value) {
            Saved().SetValue(value);
            onBalanceChanged.Raise();
        }

        bool IsChangeValid(double value) {
            return std::isfinite(value) && !(value < 0.0 && balance() < -value);
        }
        void ChangeValueBy(double value) {
            if (IsChangeValid(value)) SetBalance(balance() + value);
        }

    private:
        /// Saved keys hold it, so the enumeration must not be renamed or moved.
        static std::string DottedTypeName() {
            std::string name = engine::TypeName(typeid(T));
            for (std::size_t at; (at = name.find("::")) != name.npos;) name.erase(at, 1)[at] = '.';
            return name;
        }

        TROV::HardData<double>& Saved() {
            return _balance ? *_balance : _balance.emplace(hardDataID, initialValue);
        }

        std::string idText;
        std::string hardDataID;
        std::optional<TROV::HardData<double>> _balance;
        double initialValue;
    };

    CurrencyManager() = default;
    // Each balance calls into its listeners here, so a copy would call the original's.
    CurrencyManager(const CurrencyManager&) = delete;
    CurrencyManager(CurrencyManager&&) noexcept = default;
    CurrencyManager& operator=(const CurrencyManager&) = delete;
    CurrencyManager& operator=(CurrencyManager&&) noexcept = default;

    /// `ini` counts only on the first run, and only if the balance has not been met yet.
    void EnsureInit(T id, double ini = 0.0) {
        if (naturals.contains(id)) return;
        // A map's entries keep their place, also when the map itself is moved.
        const engine::Event<>* listeners = &balanceChangeEvents[id];
        naturals.try_emplace(id, id, ini, [listeners] { listeners->Raise(); });
    }

    void AddListner_BalanceChanged(T id, engine::Listener<> onChange) {
        EnsureInit(id);
        balanceChangeEvents.at(id).Add(std::move(onChange));
    }
    void RemoveListner_BalanceChanged(T id, const engine::Listener<>& onChange) {
        EnsureInit(id);
        balanceChangeEvents.at(id).Remove(onChange);
    }

    /// Refuses to take more than there is.
    bool ChangeBy(T id, double change) {
        CurrencyNatural& natural = NaturalOf(id);
        const bool valid = natural.IsChangeValid(change);
        natural.ChangeValueBy(change);
        return valid;
    }

    double GetBalance(T id) { return NaturalOf(id).balance(); }

private:
    CurrencyNatural& NaturalOf(T id) {
        EnsureInit(id);
        return naturals.at(id);
    }

    std::map<T, CurrencyNatural> naturals;
    std::map<T, engine::Event<>> balanceChangeEvents;
};
