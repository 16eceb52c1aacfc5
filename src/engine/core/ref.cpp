/*
 * Gives each `Referable` a slot and that slot's current generation, so a handle tests its target
 * by one comparison. Retiring raises the generation, which outdates existing ids, then frees the
 * slot for reuse.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace engine {
namespace {

// Serves as the table until the first object exists; its 1 never matches the generation 0 of an
// unset id.
constexpr std::uint32_t kNoSlots[] = {1};

struct SlotTable {
    std::vector<std::uint32_t> generations{kNoSlots[0]};
    std::vector<std::uint32_t> freeSlots;
};

/// Never destroyed, because static handles may be tested while the process exits.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

/// "Wheel" from "T& engine::Ref<T>::operator*() const [with T = Wheel]".
std::string_view TargetTypeIn(std::string_view function) {
    const auto start = function.rfind("= ");
    if (start == std::string_view::npos) return function;
    return function.substr(start + 2, function.size() - start - 3);
}

}  // namespace

const std::uint32_t* detail::slotGenerations = kNoSlots;

void detail::ThrowDeadRef(const char* function, bool wasSet) {
    throw std::logic_error(
        fmt::format("used {} {}", wasSet ? "a destroyed" : "an unset", TargetTypeIn(function)));
}

Referable::Referable() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        // Growing may move the array, so the pointer that handles read must follow it.
        detail::slotGenerations = table.generations.data();
    }
    refId.slot = table.freeSlots.back();
    refId.generation = table.generations[refId.slot];
    table.freeSlots.pop_back();
}

Referable::~Referable() {
    Retire();
}

void Referable::Retire() {
    // After an early `Retire`, the destructor stops here; otherwise the slot would be freed twice
    // and shared by two objects.
    if (!refId.IsAlive()) return;
    ++Slots().generations[refId.slot];
    Slots().freeSlots.push_back(refId.slot);
}

}  // namespace engine
