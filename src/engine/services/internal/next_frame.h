#pragma once

#include <functional>

namespace engine {

/// How a local service keeps its promise to answer later. The call survives a scene change.
void CallNextFrame(std::function<void()> action);

}  // namespace engine
