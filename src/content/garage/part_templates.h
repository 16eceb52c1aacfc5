#pragma once

#include <memory>

#include "engine/scene/object_template.h"
#include "foundation/progress/part_type.h"

namespace engine {
class Mesh;
class Sprite;
}  // namespace engine

namespace content {

/// A new template for the part, with the catalogue's values.
engine::ObjectTemplate PartTemplate(PartType type, int id);

/// All of the part that shows while it is loose, in one mesh.
std::shared_ptr<engine::Mesh> WholeMeshOf(PartType type, int id);
/// A new picture of it, for the shop. It is rendered when first drawn, unless it is shown already or was
/// among the last shown; keep it only while it is shown.
std::shared_ptr<engine::Sprite> PictureOf(PartType type, int id);

}  // namespace content
