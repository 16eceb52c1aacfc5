#include "engine/core/debug_break.h"

#include <csignal>

namespace engine {

void DebugBreak() {
    // A debugger sees even an ignored signal.
    const auto previous = std::signal(SIGTRAP, SIG_IGN);
    std::raise(SIGTRAP);
    std::signal(SIGTRAP, previous);
}

}  // namespace engine
