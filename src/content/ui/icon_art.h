#pragma once

#include "content/ui/artwork.h"
#include "content/ui/sprites.h"

namespace content {

/// The side of the square that a pictogram is drawn in. Its figures keep within 42 of the origin, which
/// leaves room for the outline.
inline constexpr float kIconSide = 100.0f;

Artwork IconArtwork(Icon icon);

}  // namespace content
