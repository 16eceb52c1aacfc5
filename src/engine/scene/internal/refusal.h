#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Passes `valid` on, after an error that names the component's object when it is false.
inline bool Accepts(const Component& component, std::string_view what, bool valid) {
    if (!valid) log::Error("\"{}\" was given an invalid {}, which is ignored", component.Owner().name, what);
    return valid;
}

}  // namespace engine
