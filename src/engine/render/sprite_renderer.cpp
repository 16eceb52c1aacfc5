/*
 * Draws sprites by stretching one shared unit square over each sprite's rectangle in the world. An
 * unmasked sprite is submitted once. A masked one is submitted once for each listed mask that has
 * a sprite, cut to that mask's rectangle, so without such a mask nothing of it is drawn. Masks
 * join the stage's list when enabled and must leave it when disabled, since the list holds plain
 * pointers.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/static.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/stage.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// From (0, 0) to (1, 1), so that a point of it is its own texture coordinate.
Static<std::shared_ptr<Mesh>> unitSquare([] {
    auto square = std::make_shared<Mesh>();
    square->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const glm::vec2& uv : square->uvs) square->positions.emplace_back(uv, 0.0f);
    square->indices = {0, 1, 2, 0, 2, 3};
    return square;
});

Rect RectOf(const Sprite& sprite) {
    // With 64 by 32 pixels at 32 per unit and a pivot of (0.5, 0.5), the size is (2, 1) and the
    // rectangle runs from (-1, -0.5) to (1, 0.5).
    const glm::vec2 size = sprite.Size() / sprite.pixelsPerUnit;
    return {-sprite.pivot * size, (1.0f - sprite.pivot) * size};
}

/// Takes the unit square to where the sprite lies in the world. The scale along z plays no part.
glm::mat4 PlacementOf(const Sprite& sprite, const Transform& transform) {
    const Rect rect = RectOf(sprite);
    glm::mat4 placement = glm::translate(transform.Matrix(), glm::vec3(rect.min, 0.0f));
    // A z scale of zero would leave a matrix without an inverse, and `SubmitThroughMasks` has to
    // invert this one.
    placement[2] = glm::vec4(transform.Forward(), 0.0f);
    return glm::scale(placement, glm::vec3(rect.Size(), 1.0f));
}

}  // namespace

SpriteRenderer::SpriteRenderer() {
    material.shader = Shader::Unlit;
    material.blend = Blend::Alpha;
    material.doubleSided = true;
    material.fogged = false;
}

Rect SpriteRenderer::LocalRect() const {
    return sprite ? RectOf(*sprite) : Rect{};
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite) return;
    material.SetBaseColor(color);
    material.SetBaseMap(sprite->GetTexture());

    const glm::mat4 placement = PlacementOf(*sprite, GetTransform());
    if (masked) {
        SubmitThroughMasks(list, placement);
    } else {
        list.Add({*unitSquare, &material, placement}, this);
    }
}

void SpriteRenderer::SubmitThroughMasks(DrawList& list, const glm::mat4& placement) const {
    const glm::mat4 flatten = glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, 0.0f});
    // From the world into the sprite's unit square with the depth dropped, so that a mask in front
    // of the sprite or behind it lands in its plane.
    const glm::mat4 ontoSprite = flatten * glm::inverse(placement);
    for (const SpriteMask* mask : Use<Stage>().spriteMasks) {
        if (!mask->sprite) continue;
        // For a mask half as wide as the sprite that starts at its middle, x runs from 0.5 to 1.
        // The same columns turn the mask's texture coordinates into the sprite's.
        const glm::mat4 patch = ontoSprite * PlacementOf(*mask->sprite, mask->GetTransform());
        list.Add({.mesh = *unitSquare,
                  .material = &material,
                  .matrix = placement * patch,
                  .mask = mask->sprite->GetTexture(),
                  .maskToBaseMap = {glm::vec2(patch[0]), glm::vec2(patch[1]), glm::vec2(patch[3])}},
                 this);
    }
}

void SpriteMask::OnEnable() {
    Use<Stage>().spriteMasks.push_back(this);
}

void SpriteMask::OnDisable() {
    std::erase(Use<Stage>().spriteMasks, this);
}

SpriteRenderer& AddSprite(SceneObject& object, std::shared_ptr<Sprite> sprite, int sortingOrder) {
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

}  // namespace engine
