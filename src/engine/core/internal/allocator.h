#pragma once

namespace engine {

/// Sets how the C library's allocator keeps memory, for a process that draws with a software renderer. Call
/// it before the window loads the driver. It does nothing after the first call, or on a C library that it
/// does not know.
void TuneAllocator();

/// Gives what has been freed, such as what the scenes before and their models let go of, back to the system,
/// so that the allocator does not keep the holes of every scene before. It does nothing on a C library that
/// it does not know.
void ReturnFreedMemory();

}  // namespace engine
