/*
 * Hands out a sprite's texture, painting it on first use if none was given.
 */
#include "engine/ui/sprite.h"

#include "engine/render/texture.h"

namespace engine {

// The size is initialised first, before the move empties the parameter.
Sprite::Sprite(std::shared_ptr<Texture> texture) : size(texture->Size()), texture(std::move(texture)) {}

const std::shared_ptr<Texture>& Sprite::GetTexture() const {
    if (!texture && paint) {
        // A painter that returns null is asked again next time.
        texture = paint();
        if (texture) texture->Fix();
    }
    return texture;
}

}  // namespace engine
