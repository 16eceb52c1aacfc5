#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/event.h"

/// How the coin counter shows a change of the balance.
enum class TransactionMode {
    Instant = 0,
    Gradual = 1,  ///< Counts toward the new number.
    Visual = 2,   ///< Counts, each step carried by a coin that flies to the counter.
};

/// The player's coins: one saved balance that is never negative.
namespace Currency {

inline constexpr std::string_view BALANCE = "balance";

/// Loads the saved balance. The first use of the wallet does so by itself.
void Init();
int Balance();

/// Adds a signed amount and saves the result. Returns false, and changes nothing, when the result would be
/// negative or too large for an int.
bool Transaction(int value, TransactionMode mode = TransactionMode::Instant);
/// Grants `value` unless a balance, even 0, has ever been saved.
void InitialBonus(int value);

/// These listeners hear of every transaction that succeeds.
void AddListner(engine::Listener<TransactionMode> listener);
void RemoveListner(const engine::Listener<TransactionMode>& listener);
/// Raised last in every transaction, with whether it succeeded.
engine::Event<bool>& OnTransactionSucceedEvent();

/// Where the coins of a visual change set off, in the space of the HUD's canvas.
glm::vec3 Position();
void SetPosition(glm::vec3 position);

}  // namespace Currency
