/*
 * Turns pointer rays or texture coordinates into brush strokes on a copy of a mesh's texture, with
 * a delay between painting a texel and showing it. Initialize has to come first, because CanPaint
 * asks for the picture that it makes. A ray goes through Paint to TextureBreakdown, which
 * schedules the texels under the brush and lets ColorPixel blend the targets of those that pass
 * the stencil. OnFrame then advances the waits, uploads the picture and raises the event through
 * which PaintingControllerListener shows it on another mesh.
 */
#include "modules/painting/painting_controller.h"

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "modules/painting/brush_box.h"
#include "modules/painting/pixel_extender.h"
#include "modules/painting/texels.h"

namespace Painting {
namespace {

using engine::Color;
using texture_painting::BrushBox;

/// Colours whose directions have a smaller dot product look different. Black has no direction, and so differs
/// even from itself.
constexpr float kSameHue = 0.99f;

// Only directions are compared, so brightness drops out: full red and half red give a dot product
// of 1 and count as alike, while red and green give 0 and differ.
bool DifferInHue(Color a, Color b) {
    return glm::dot(engine::Normalized(PixelExtender::ToVector3(a)),
                    engine::Normalized(PixelExtender::ToVector3(b))) < kSameHue;
}

}  // namespace

void PaintingController::Initialize() {
    std::shared_ptr<engine::Texture> source;
    if (_meshRendererReference)
        source = _meshRendererReference->SharedMaterial()->GetTexture(_shaderTextureProperty);
    if (!source)
        source =
            std::make_shared<engine::Texture>(_paintableTextureSize, _paintableTextureSize, _initialColor);

    // The picture must exist before ShowPicture, which uses it unchecked.
    picture.emplace(*source);
    _interpolatedDistanceFromBrush.assign(source->Pixels().size(), 0.0f);
    ShowPicture();

    if (_useStencilColorBuffer && _defaultStencilTexture) {
        _stencilColorBuffer = ColorsOf(*_defaultStencilTexture);
        _stencilTextureWidth = _defaultStencilTexture->Width();
        _stencilTextureHeight = _defaultStencilTexture->Height();
    }
    _isAllowedToPaint = true;
}

void PaintingController::Paint(const engine::Ray& ray) {
    if (!CanPaint()) return;
    if (const auto hit = engine::physics::CastRay(ray, engine::Camera::Main()->farPlane, _paintableLayer)) {
        TextureBreakdown(hit->uv);
        // Raised for a hit even when no brush is set, since TextureBreakdown then just returns.
        OnPassingRaycastHitOnPaintableSurface.Raise(*hit);
    }
}

void PaintingController::TextureBreakdown(glm::vec2 uv) {
    if (!CanPaint() || !_paintBrush) return;

    int changed = 0;
    const BrushBox box(uv, _brushSize, picture->GetTexture()->Size());
    box.ForEachTexel(*_paintBrush, [&](const BrushBox::Texel& texel) {
        const Color multiplied = texel.sample * _brushColor;
        Schedule(texel.index, texel.distance, multiplied);
        if (PassesStencil(texel.place))
            ColorPixel(texel.index, texel.distance, multiplied, texel.sample, changed);
    });

    // The share is taken of the whole square box: 25 changed texels under a side of 10 give 0.25.
    // With none changed the division is skipped, so an empty box cannot divide by zero.
    const auto side = float(box.Side());
    OnColoringThePage.Raise(_brushColor, changed, changed > 0 ? float(changed) / (side * side) : 0.0f);
}

void PaintingController::ColorPixel(int index, float interpolatedValue, Color multipliedBrushColor,
                                    Color brushColor, int& counterForColoringPixel) {
    if (!CanPaint()) return;
    const float falloff = _useDistanceBlend ? _distanceBlendingCurve.At(1.0f - interpolatedValue) : 1.0f;
    Color& target = picture->Target(index);
    const Color blended = engine::Lerp(target, multipliedBrushColor, brushColor.a * falloff);
    // The hue has to be compared before the target is overwritten. With a sample alpha of 0.5 and
    // a falloff of 0.5, the target moves a quarter of the way to the brush's colour.
    if (DifferInHue(target, blended)) ++counterForColoringPixel;
    target = blended;
}

void PaintingController::BlendColor(Color blendColor, float blendValue) {
    if (!picture) return;
    picture->Tint(blendColor, blendValue);
    // While texels are waiting, OnFrame uploads the picture anyway.
    if (picture->WaitingCount() == 0) ShowPicture();
}

// Passing true before Initialize does not start painting, as CanPaint also needs the picture.
void PaintingController::SetPaintStatus(bool value) {
    if (!value && picture) picture->DropWaits();
    _isAllowedToPaint = value;
}

// The length of the buffer is not checked here; PassesStencil lets paint through wherever the
// buffer has no entry. The buffer has no effect unless _useStencilColorBuffer is set.
void PaintingController::PassStencilColorBuffer(std::vector<Color> colors, int textureResolution) {
    _stencilColorBuffer = std::move(colors);
    _stencilTextureWidth = _stencilTextureHeight = textureResolution;
}

void PaintingController::ChangeBrushColor(Color color) {
    _brushColor = color;
    OnBrushColorChanged.Raise(color);
}

void PaintingController::ResetOutline() {
    if (!_meshRendererReference) return;
    for (const std::string_view outline : engine::property::kOutlines)
        _meshRendererReference->OwnMaterial().SetTexture(outline, nullptr);
}

void PaintingController::OnFirstFrame() {
    if (_initializeOnStart) Initialize();
}

void PaintingController::OnFrame() {
    if (!CanPaint()) return;
    // Counted before the advance, so that the frame in which the last wait runs out is still
    // uploaded and announced. Input is handled after that, so a texel painted now starts to use up
    // its wait in the next frame.
    numberOfProgressiveColor = picture->WaitingCount();
    if (numberOfProgressiveColor > 0) {
        picture->Advance(engine::time::Delta());
        ShowPicture();
        OnPassingPaintedTexture.Raise(picture->GetTexture());
    }
    if (_isTakeUserInput && engine::input::IsPointerHeld())
        Paint(engine::Camera::Main()->ScreenRay(engine::input::PointerPosition()));
}

void PaintingController::Schedule(int index, float distance, Color brushColor) {
    // With a duration of 2 and a curve value of 0.25, the texel waits 0.5 seconds and 0.75 is
    // stored for it. A duration of 0 makes the life 0 too, which takes the branch without the
    // division.
    const float life = _durationCurve.At(distance) * _durationForColor;
    if (life == 0.0f && !picture->IsWaiting(index)) picture->Display(index, brushColor);
    if (picture->Wait(index, life))
        _interpolatedDistanceFromBrush[index] = life == 0.0f ? 1.0f : 1.0f - life / _durationForColor;
}

bool PaintingController::PassesStencil(glm::ivec2 place) const {
    if (!_useStencilColorBuffer || _stencilTextureWidth <= 0) return true;
    // The product is taken before the integer division, which would otherwise give 0 for every
    // place inside the picture. With a 512 picture and a 64 stencil, place (256, 128) becomes (32,
    // 16), which is entry 32 + 16 * 64 = 1056.
    const glm::ivec2 onStencil =
        place * glm::ivec2(_stencilTextureWidth, _stencilTextureHeight) / picture->GetTexture()->Size();
    const int index = onStencil.x + onStencil.y * _stencilTextureWidth;
    if (index >= std::ssize(_stencilColorBuffer)) return true;
    const Color stencil = _stencilColorBuffer[index];
    return stencil.r + stencil.g + stencil.b >= _stencilThreshold;
}

void PaintingController::ShowPicture() {
    picture->Upload();
    if (_meshRendererReference)
        _meshRendererReference->OwnMaterial().SetTexture(_shaderTextureProperty, picture->GetTexture());
}

void PaintingControllerListener::OnPassingTexture(const std::shared_ptr<engine::Texture>& texture2D) {
    _meshRenderer->OwnMaterial().SetTexture(_shaderTextureProperty, texture2D);
}

void PaintingControllerListener::OnEnable() {
    _paintingController->OnPassingPaintedTexture.Add(this, &PaintingControllerListener::OnPassingTexture);
}

// Removal names the same object and method that OnEnable added.
void PaintingControllerListener::OnDisable() {
    if (_paintingController)
        _paintingController->OnPassingPaintedTexture.Remove(this,
                                                            &PaintingControllerListener::OnPassingTexture);
}

}  // namespace Painting
