#pragma once

#include "engine/scene/object_template.h"
#include "foundation/progress/part_type.h"

namespace content {

/// A new template for the glowing likeness of a part that marks a place where it may go.
engine::ObjectTemplate MarkerTemplate(PartType type, int id);

}  // namespace content
