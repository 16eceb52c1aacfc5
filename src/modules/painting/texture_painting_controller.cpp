/*
 * Turns pointer rays into brush stamps on a texture. A ray that hits the paintable layer gives a
 * texture coordinate, around which the brush blends into a float copy of the picture; the result
 * is then written to the texture and the listeners are told. Creation has to come first, since it
 * prepares both the texture and the float copy.
 */
#include "modules/painting/texture_painting_controller.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "modules/painting/brush_box.h"
#include "modules/painting/texels.h"

namespace texture_painting {
namespace {

constexpr float kLightestPressure = 0.01f;

}  // namespace

void PaintingController::RayCastForPaint(const engine::Ray& ray) {
    if (!_isAllowedToPaint) return;
    // A miss empties the stored hit; while painting is switched off, the last one stays.
    _raycastHit = engine::physics::CastRay(ray, engine::Camera::Main()->farPlane, _paintableLayer);
    if (_raycastHit && _raycastHit->collider) Stamp(_raycastHit->uv);
}

void PaintingController::RegisterForPaintedTexture(TextureEvent::Listener OnRecivingPaintedTexture) {
    OnPassingPaintedTexture.Add(std::move(OnRecivingPaintedTexture));
    // Raised after adding, so the newcomer gets the picture at once instead of waiting for a
    // stamp.
    OnPassingPaintedTexture.Raise(_paintableTexture);
}

void PaintingController::UnregisterForNotRecivingPaintedTexture(
    const TextureEvent::Listener& OnRecivingPaintedTexture) {
    OnPassingPaintedTexture.Remove(OnRecivingPaintedTexture);
}

void PaintingController::ChangingPaintingType(std::shared_ptr<const PaintingType> paintingType) {
    _paintingType = std::move(paintingType);
}

void PaintingController::ChangePaintBrush(std::shared_ptr<const PaintBrush> paintBrush) {
    _paintBrush = std::move(paintBrush);
}

void PaintingController::ChangeBrushSize(float brushSize) {
    _brushSize = engine::Clamp01(brushSize);
}

void PaintingController::ChangingBrushPressure(float brushPressure) {
    _brushPressure = std::clamp(brushPressure, kLightestPressure, 1.0f);
}

void PaintingController::OnCreate() {
    _paintingType = _defaultPaintingType;
    _paintBrush = _defaultPaintBrush;
    _brushSize = _defaultBrushSize;
    _brushPressure = _defaultBrushPressure;
    _brushColor = _defaultBrushColor;

    if (_paintableTexture) {
        // The side comes from the pixel count and replaces the configured size: 512 by 512 gives
        // 512, and 300 by 200 gives 244, whose square still fits in the 60000 pixels.
        _paintableTextureSize = engine::TruncateToInt(std::sqrt(double(_paintableTexture->Pixels().size())));
        _paintableTexture = std::make_shared<engine::Texture>(*_paintableTexture);
    } else {
        _paintableTexture = std::make_shared<engine::Texture>(_paintableTextureSize, _paintableTextureSize,
                                                              engine::colors::kWhite);
    }
    // Has to follow the choice of texture above, as stamps blend from this copy and not from the
    // texture's bytes.
    _paintableTextureColor = ColorsOf(*_paintableTexture);
}

void PaintingController::OnFrame() {
    if (_isPaintingThroughInputPosition && engine::input::IsPointerHeld())
        RayCastForPaint(engine::Camera::Main()->ScreenRay(engine::input::PointerPosition()));
}

void PaintingController::Stamp(glm::vec2 uv) {
    if (!_paintBrush || !_paintingType) return;

    const BrushBox box(uv, _brushSize, glm::ivec2(_paintableTextureSize));
    box.ForEachTexel(*_paintBrush, [&](const BrushBox::Texel& texel) {
        // Blending in place lets the next stamp build on the unrounded result.
        engine::Color& color = _paintableTextureColor[texel.index];
        color = _paintingType->Paint(color, texel.sample * _brushColor, _brushPressure, texel.distance);
    });

    // In a picture that is not square, the rows of the box are not those of the texture.
    if (_paintableTexture->Size() == glm::ivec2(_paintableTextureSize)) {
        // When the sizes match, only the area under the brush has to be converted and uploaded.
        UploadColors(_paintableTextureColor, *_paintableTexture, box.Area());
    } else {
        UploadColors(_paintableTextureColor, *_paintableTexture);
    }
    OnPassingPaintedTexture.Raise(_paintableTexture);
}

}  // namespace texture_painting
