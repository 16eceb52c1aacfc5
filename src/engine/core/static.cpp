#include "engine/core/static.h"

#include <vector>

namespace engine::detail {
namespace {

/// Never destroyed, so that what a static holds stays reachable if it is used without an engine.
std::vector<std::function<void()>>& Resets() {
    static auto* resets = new std::vector<std::function<void()>>;
    return *resets;
}

}  // namespace

void ResetWithEngine(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetStatics() {
    while (!Resets().empty()) {
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

}  // namespace engine::detail
