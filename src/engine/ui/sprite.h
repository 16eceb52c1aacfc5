#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

namespace engine {

class Texture;

/// A picture for the interface, or for a `SpriteRenderer`.
class Sprite {
public:
    using Painter = std::function<std::shared_ptr<Texture>()>;

    /// The edges that keep their size when the picture is stretched, in the units of its size.
    struct Border {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
    };

    // These two place it in a scene; the interface goes by its widgets instead.
    glm::vec2 pivot{0.5f};         ///< The point at its object's origin, in fractions from the lower left.
    float pixelsPerUnit = 100.0f;  ///< How much of its size makes one world unit.

    /// The whole texture, a pixel to a unit.
    explicit Sprite(std::shared_ptr<Texture> texture);
    /// `paint` is called when the sprite is first drawn, and so never without a window. It makes a new
    /// texture, which the sprite fixes (see `Texture::Fix`): its pixels go once the renderer has its copy.
    Sprite(glm::vec2 size, Painter paint) : size(size), paint(std::move(paint)) {}
    Sprite(glm::vec2 size, Border border, Painter paint)
        : size(size), border(border), paint(std::move(paint)) {}

    /// Its natural size in canvas units.
    glm::vec2 Size() const { return size; }
    const Border& GetBorder() const { return border; }
    const std::shared_ptr<Texture>& GetTexture() const;

private:
    glm::vec2 size;
    Border border;
    Painter paint;
    mutable std::shared_ptr<Texture> texture;
};

}  // namespace engine
