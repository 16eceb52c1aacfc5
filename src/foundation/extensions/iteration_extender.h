#pragma once

#include <concepts>
#include <functional>

#include "engine/scene/routine.h"

/// Counted loops that include both ends, and run downward when `end_i` is the smaller.
namespace IterationExtender {

void Iter(const std::function<void(int)>& f, int start_i, int end_i);

namespace detail {
engine::Routine IterRoutines(std::function<engine::Routine(int)> f, int start_i, int end_i);
}

/// Runs the routine for each number to its end before the next. Without `f`, each step is a frame's wait.
template <class Function>
requires std::same_as<std::invoke_result_t<Function&, int>, engine::Routine> engine::Routine Iter(Function f,
                                                                                                  int start_i,
                                                                                                  int end_i) {
    return detail::IterRoutines(std::move(f), start_i, end_i);
}

template <class List>
void ExecutePerElement(List& tlist, const std::function<void(decltype(*std::begin(tlist)))>& action) {
    if (!action) return;
    for (auto&& element : tlist) action(element);
}

}  // namespace IterationExtender
