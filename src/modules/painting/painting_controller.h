#pragma once

#include <optional>
#include <string>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "modules/lifecycle/game_behaviour.h"
#include "modules/painting/delayed_picture.h"
#include "modules/painting/paint_brush.h"

namespace engine {
class MeshRenderer;
}

namespace Painting {

/// Colours a mesh's texture with strokes that spread outward from the brush's centre, optionally through a
/// stencil. Until `Initialize` has run, nothing is painted.
class PaintingController : public GameBehaviour {
public:
    std::string _shaderTextureProperty{engine::property::kBaseMap};
    engine::Ref<engine::MeshRenderer> _meshRendererReference;  ///< Optional.
    bool _isTakeUserInput = true;
    bool _initializeOnStart = false;
    engine::LayerMask _paintableLayer;

    // The blank picture, for when the material has none to start from.
    engine::Color _initialColor = engine::colors::kWhite;
    int _paintableTextureSize = 512;

    bool _useStencilColorBuffer = false;
    float _stencilThreshold = 0.5f;  ///< The least sum of red, green and blue that lets paint through.
    std::shared_ptr<const engine::Texture> _defaultStencilTexture;

    bool _useDistanceBlend = false;
    engine::Curve _distanceBlendingCurve;  ///< Strength, from the brush's corners at 0 to its centre at 1.

    std::shared_ptr<const texture_painting::PaintBrush> _paintBrush;
    engine::Color _brushColor = engine::colors::kClear;
    float _brushSize = 0.1f;  ///< A fraction of the picture's width.

    engine::Curve _durationCurve;    ///< The share of the duration that a texel waits; 0 is the centre.
    float _durationForColor = 0.0f;  ///< Game seconds.

    /// After each frame in which texels were waiting.
    engine::Event<const std::shared_ptr<engine::Texture>&> OnPassingPaintedTexture;
    engine::Event<const engine::RayHit&> OnPassingRaycastHitOnPaintableSurface;
    engine::Event<engine::Color> OnBrushColorChanged;
    /// After each step: the brush's colour, how many texels changed hue, and their share of the brush.
    engine::Event<engine::Color, int, float> OnColoringThePage;

    /// Starts from a copy of the material's picture, and switches painting on.
    void Initialize();

    /// One step of a stroke.
    void Paint(const engine::Ray& ray);
    void Paint(glm::vec2 uv) { TextureBreakdown(uv); }
    void TextureBreakdown(glm::vec2 uv);
    /// Blends one texel's target by the alpha of `brushColor`, and counts it if its hue changes.
    void ColorPixel(int index, float interpolatedValue, engine::Color multipliedBrushColor,
                    engine::Color brushColor, int& counterForColoringPixel);
    /// Tints the whole picture, even while painting is off.
    void BlendColor(engine::Color blendColor, float blendValue);

    /// Switching off also drops the colours that have yet to show.
    void SetPaintStatus(bool value);
    void Reset() { SetPaintStatus(false); }
    /// A square stencil, which is stretched over the picture.
    void PassStencilColorBuffer(std::vector<engine::Color> colors, int textureResolution);
    void ChangeBrushColor(engine::Color color);
    void ChangeBrushSize(float value) { _brushSize = value; }
    void ResetOutline();

    engine::Ref<engine::MeshRenderer> MeshRendererReference() const { return _meshRendererReference; }
    /// How many texels were waiting at the start of the last frame.
    int NumberOfProgressiveColor() const { return numberOfProgressiveColor; }
    /// For each texel, 1 less the share of the duration that it was last told to wait.
    const std::vector<float>& InterpolatedDistanceFromBrush() const { return _interpolatedDistanceFromBrush; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool CanPaint() const { return _isAllowedToPaint && picture; }
    void Schedule(int index, float distance, engine::Color brushColor);
    bool PassesStencil(glm::ivec2 place) const;
    void ShowPicture();

    std::optional<DelayedPicture> picture;
    bool _isAllowedToPaint = false;
    int numberOfProgressiveColor = 0;
    std::vector<float> _interpolatedDistanceFromBrush;

    std::vector<engine::Color> _stencilColorBuffer;
    int _stencilTextureWidth = 0;
    int _stencilTextureHeight = 0;
};

/// Shows a controller's picture on another mesh.
class PaintingControllerListener : public engine::Component {
public:
    engine::Ref<PaintingController> _paintingController;
    std::string _shaderTextureProperty{engine::property::kBaseMap};
    engine::Ref<engine::MeshRenderer> _meshRenderer;

    void OnPassingTexture(const std::shared_ptr<engine::Texture>& texture2D);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Painting
