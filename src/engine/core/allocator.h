#pragma once

namespace engine {

/// Sets how the C library's allocator keeps memory, for a process that draws with a software renderer. Call
/// it before the window loads the driver. It does nothing after the first call, or on a C library that it
/// does not know.
void TuneAllocator();

}  // namespace engine
