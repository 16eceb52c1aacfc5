#pragma once

#include "engine/render/mesh.h"

namespace content {

/// Gives back what the mesh's lists reserved beyond their length while it was built a face at a time: as much
/// as half of a large mesh, such as a level's ground or a landscape's scenery.
inline void Tighten(engine::Mesh& mesh) {
    mesh.positions.shrink_to_fit();
    mesh.normals.shrink_to_fit();
    mesh.uvs.shrink_to_fit();
    mesh.colors.shrink_to_fit();
    mesh.indices.shrink_to_fit();
}

}  // namespace content
