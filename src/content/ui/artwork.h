#pragma once

#include <memory>
#include <vector>

#include "content/ui/figure.h"
#include "engine/core/color.h"

namespace engine {
class Texture;
}

namespace content {

/// One coat of paint.
struct Coat {
    Figure figure;
    engine::Color color;
    float blur = 0.0f;        ///< Width over which its edge fades.
    float fadeRadius = 0.0f;  ///< If set, it thins out from the origin to nothing at this distance.
};

/// Coats from the bottom one to the top one.
using Artwork = std::vector<Coat>;

/// Paints the square of this side round the origin, with smooth edges.
std::shared_ptr<engine::Texture> PaintArtwork(const Artwork& artwork, float side, int pixelsPerSide);

}  // namespace content
