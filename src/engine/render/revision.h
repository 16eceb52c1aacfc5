#pragma once

#include <cstdint>

namespace engine {

/// Tells one state of a mesh or texture from every other, so that the renderer knows what to upload.
using Revision = std::uint64_t;

/// Higher than every revision before it.
inline Revision NextRevision() {
    static Revision last = 0;
    return ++last;
}

}  // namespace engine
