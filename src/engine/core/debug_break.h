#pragma once

namespace engine {

/// Stops in the debugger, if one is attached.
void DebugBreak();

}  // namespace engine
