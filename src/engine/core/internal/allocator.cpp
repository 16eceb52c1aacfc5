#include "engine/core/internal/allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void TuneAllocator() {
#ifdef __GLIBC__
    static const bool tuned = [] {
        // The C library maps a large block on its own and unmaps it when freed, but by default each time it
        // frees one it raises its threshold for mapping to that block's size, and its threshold for giving
        // back the top of the heap to twice that. The software renderer's blocks of a megabyte or so (the
        // samples of a picture's easel, textures, the bins of a frame) then come from the heap, whose holes
        // the next level's blocks seldom fit and whose top it keeps: the peak grew with every kind of screen
        // seen. A fixed threshold keeps both where they start, and above the blocks that come and go with
        // every picture, which a lower one would map and fault in afresh each time.
        constexpr int kLargeBlock = 4 * 1024 * 1024;
        mallopt(M_MMAP_THRESHOLD, kLargeBlock);
        return true;
    }();
    static_cast<void>(tuned);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
