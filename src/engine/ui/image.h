#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// How an image shows only its `fillAmount`, and what its `fillOrigin` means.
enum class FillMethod {
    Whole,
    Horizontal,  ///< From the left (0) or the right (1).
    Vertical,    ///< From the bottom (0) or the top (1).
    Radial,      ///< Clockwise from the top (0), the right (1), the bottom (2) or the left (3).
};

/// A tinted sprite, nine-sliced if it has a border. Without a sprite it is a plain rectangle.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;
    float borderScale = 1.0f;  ///< Enlarges the sprite's border, and with it the rounding of a panel.

    FillMethod fillMethod = FillMethod::Whole;
    int fillOrigin = 0;
    float fillAmount = 1.0f;  ///< Drawn as the nearest value in [0, 1]; not-a-number as 0.

    void Paint(CanvasPainter& painter) const override;
};

}  // namespace engine
