#pragma once

#include "engine/scene/object_template.h"
#include "modules/painting/texture_painting_controller.h"

namespace engine {
class Button;
class MeshRenderer;
class Slider;
}  // namespace engine

namespace texture_painting {

/// A colour's button, which passes the colour on when clicked.
struct ColorInfo {
    engine::Color _color;
    engine::Ref<engine::Button> _colorButton;
    engine::Event<engine::Color> _OnPassingColorValue;
};

/// A brush's button, likewise.
struct PaintBrushInfo {
    std::shared_ptr<const PaintBrush> _paintBrush;
    engine::Ref<engine::Button> _paintBrushButton;
    engine::Event<std::shared_ptr<const PaintBrush>> _OnPassingPaintBrush;
};

/// An easel for a `PaintingController`: it shows the picture on a mesh, and offers a button for each colour
/// and each brush, and sliders for size and pressure. Both templates hold a button and an image.
class PaintOnPlane : public engine::Component {
public:
    engine::Ref<PaintingController> _paintingControllerReference;
    engine::Ref<engine::MeshRenderer> _meshRendererReference;
    engine::Ref<engine::Slider> _sliderForChangingBrushSize;
    engine::Ref<engine::Slider> _sliderForChangingBrushPressure;

    engine::Ref<engine::Transform> _parentOfColorButton;
    engine::ObjectTemplate _templateOfColorButton;
    std::vector<engine::Color> _colors;  ///< At least one; the first is chosen at the start.

    engine::Ref<engine::Transform> _parentOfPaintBrushButton;
    engine::ObjectTemplate _templateOfPaintBrushButton;
    std::vector<std::shared_ptr<const PaintBrush>> _paintBrushes;  ///< Likewise.

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddColorButtons();
    void AddPaintBrushButtons();

    void OnPainted(const std::shared_ptr<engine::Texture>& texture2D);
    void OnChangingBrushSize(float value);
    void OnChangingBrushPressure(float value);
    void OnPassingColor(engine::Color color);
    void OnPassingPaintBrush(std::shared_ptr<const PaintBrush> paintBrush);

    std::vector<ColorInfo> _colorInfos;
    std::vector<PaintBrushInfo> _paintBrushInfos;
};

}  // namespace texture_painting
