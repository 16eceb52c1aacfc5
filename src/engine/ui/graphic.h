#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widget.h"

namespace engine {

class CanvasPainter;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
public:
    Color color;
    /// Whether the pointer hits the rectangle, however transparent, instead of what is behind it.
    bool blocksPointer = true;

    Widget& GetWidget() const { return Widget::Of(Owner()); }

    virtual void Paint(CanvasPainter& painter) const = 0;
};

}  // namespace engine
