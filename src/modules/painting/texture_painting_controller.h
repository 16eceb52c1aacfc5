#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "modules/painting/paint_brush.h"
#include "modules/painting/painting_type.h"

namespace texture_painting {

/// Paints a square picture wherever the pointer is held over a paintable mesh, one stamp a frame. Listeners
/// decide where the picture is shown.
class PaintingController : public engine::Component {
public:
    using TextureEvent = engine::Event<const std::shared_ptr<engine::Texture>&>;

    bool _isPaintingThroughInputPosition = true;
    /// A picture to start from, which creation replaces by a copy; without one, by a white sheet.
    std::shared_ptr<engine::Texture> _paintableTexture;
    std::shared_ptr<const PaintingType> _defaultPaintingType;
    std::shared_ptr<const PaintBrush> _defaultPaintBrush;
    float _defaultBrushSize = 0.1f;  ///< A fraction of the picture's side.
    float _defaultBrushPressure = 0.1f;
    engine::Color _defaultBrushColor = engine::colors::kBlack;
    int _paintableTextureSize = 512;
    engine::LayerMask _paintableLayer;

    /// One stamp where the ray hits, for a host that aims by itself.
    void RayCastForPaint(const engine::Ray& ray);

    /// Every listener is handed the picture now, and after each stamp.
    void RegisterForPaintedTexture(TextureEvent::Listener OnRecivingPaintedTexture);
    void UnregisterForNotRecivingPaintedTexture(const TextureEvent::Listener& OnRecivingPaintedTexture);

    void ChangingPaintingType(std::shared_ptr<const PaintingType> paintingType);
    void ChangePaintBrush(std::shared_ptr<const PaintBrush> paintBrush);
    /// Clamped to [0, 1].
    void ChangeBrushSize(float brushSize);
    /// Clamped to [0.01, 1].
    void ChangingBrushPressure(float brushPressure);
    void ChangeBrushColor(engine::Color brushColor) { _brushColor = brushColor; }
    void SetPaintingStatus(bool value) { _isAllowedToPaint = value; }

protected:
    /// Early, so that the defaults never overwrite what a host chooses in its own creation hook.
    int ExecutionOrder() const override { return -1; }
    void OnCreate() override;
    void OnFrame() override;

private:
    void Stamp(glm::vec2 uv);

    TextureEvent OnPassingPaintedTexture;
    std::vector<engine::Color> _paintableTextureColor;
    std::shared_ptr<const PaintingType> _paintingType;
    std::shared_ptr<const PaintBrush> _paintBrush;
    float _brushSize = 0.0f;
    float _brushPressure = 0.0f;
    engine::Color _brushColor;
    bool _isAllowedToPaint = true;
    std::optional<engine::RayHit> _raycastHit;  ///< The last cast's hit, if it hit anything.
};

}  // namespace texture_painting
