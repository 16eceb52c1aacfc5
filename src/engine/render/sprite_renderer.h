#pragma once

#include <memory>

#include "engine/core/maths.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Draws a sprite in the plane of its object's x and y axes: unlit, blended, and seen from both sides.
/// Sprites in one plane need different sorting orders.
class SpriteRenderer final : public Drawable {
public:
    SpriteRenderer();

    std::shared_ptr<Sprite> sprite;
    Color color;
    /// Whether it shows only where a `SpriteMask` lies over it. It is drawn once for each mask, so what is
    /// translucent in it grows denser where masks overlap.
    bool masked = false;

    /// The sprite's rectangle in the object's own space; of no size without a sprite.
    Rect LocalRect() const;

    void Submit(DrawList& list) override;

private:
    void SubmitThroughMasks(DrawList& list, const glm::mat4& placement) const;

    Material material;
};

/// An unseen sprite that reveals masked sprites as far as it is opaque. It acts along their z axis.
class SpriteMask final : public Component {
public:
    std::shared_ptr<Sprite> sprite;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Adds a renderer for this sprite to the object.
SpriteRenderer& AddSprite(SceneObject& object, std::shared_ptr<Sprite> sprite, int sortingOrder = 0);

}  // namespace engine
