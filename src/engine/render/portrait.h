#pragma once

#include <memory>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

class Material;
class Mesh;
class SceneObject;
class Texture;

/// A picture of some meshes on their own: lit from over the viewer's shoulder, framed to fill the picture,
/// on a transparent background.
struct Portrait {
    struct Piece {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;  ///< Plain lit white when null.
        glm::mat4 matrix{1.0f};
        int section = 0;
    };

    std::vector<Piece> pieces;
    glm::ivec2 size{256, 256};
    /// Euler angles of the viewer. By default it sees the front, the right and the top.
    glm::vec3 viewAngles{25.0f, -125.0f, 0.0f};
    float margin = 0.04f;  ///< The share of the picture left empty on each side.

    /// Adds what the enabled mesh renderers on and below `root` show, as seen from `root`'s own space. It
    /// may be asleep, like a template's prototype.
    void Add(const SceneObject& root);
};

/// A texture that shows the portrait. It is rendered when it is first drawn, so it costs next to nothing
/// until then, or without a window. It holds no pixels in memory: the renderer keeps the only copy.
std::shared_ptr<Texture> RenderToTexture(Portrait portrait);

}  // namespace engine
