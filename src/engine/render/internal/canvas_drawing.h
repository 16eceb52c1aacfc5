#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace engine {

class Texture;

struct CanvasVertex {
    glm::vec3 position;
    glm::vec2 uv;
    Color32 color;
};

/// One canvas as triangles: unlit, two-sided, vertex colour x texture, blended in the order given.
struct CanvasDrawing {
    enum class Placement {
        /// Positions are logical screen pixels. Drawn last, over everything, without anti-aliasing.
        Overlay,
        /// Positions are logical screen pixels, `planeDistance` ahead of the main camera. Drawn after the
        /// scene, but hidden by whatever opaque thing is nearer.
        CameraPlane,
        /// Positions are in the world. Hidden likewise.
        World,
    };

    /// The next `indexCount` indices, which share a texture.
    struct Batch {
        std::shared_ptr<const Texture> texture;  ///< White when null.
        std::uint32_t indexCount = 0;
    };

    Placement placement = Placement::Overlay;
    float planeDistance = 0.0f;
    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// What the renderer asks for the user interface. Its implementation must also be `Referable`, as every
/// system and component is.
class CanvasSource {
public:
    /// Appends the canvases from back to front. Called once for each picture, and never without a window.
    /// `pixelScale` is real pixels per logical pixel; the logical origin lies on a real pixel's corner.
    /// Textures may still be changed and uploaded in here.
    virtual void CollectCanvases(float pixelScale, std::vector<CanvasDrawing>& canvases) = 0;

protected:
    ~CanvasSource() = default;
};

/// The source is asked for as long as it lives, after those added before it.
void AddCanvasSource(Ref<CanvasSource> source);

}  // namespace engine
