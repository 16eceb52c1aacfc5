#include "modules/painting/paint_on_plane.h"

#include "engine/core/format.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace texture_painting {
namespace {

constexpr float kInitialSliderValue = 0.1f;

/// Returns the button's picture.
engine::Image& AddButton(const engine::ObjectTemplate& look, engine::Ref<engine::Transform> parent,
                         std::string name, engine::Listener<> onClick) {
    engine::SceneObject& object = look.Instantiate(parent);
    object.name = std::move(name);
    object.GetInChildren<engine::Button>()->onClick.Add(std::move(onClick));
    return *object.GetInChildren<engine::Image>();
}

}  // namespace

void PaintOnPlane::OnCreate() {
    AddColorButtons();
    AddPaintBrushButtons();
    _sliderForChangingBrushSize->SetValue(kInitialSliderValue);
    _sliderForChangingBrushPressure->SetValue(kInitialSliderValue);
    OnChangingBrushSize(kInitialSliderValue);
    OnChangingBrushPressure(kInitialSliderValue);
}

void PaintOnPlane::OnEnable() {
    _paintingControllerReference->RegisterForPaintedTexture({this, &PaintOnPlane::OnPainted});
    _sliderForChangingBrushSize->onChanged.Add(this, &PaintOnPlane::OnChangingBrushSize);
    _sliderForChangingBrushPressure->onChanged.Add(this, &PaintOnPlane::OnChangingBrushPressure);
}

void PaintOnPlane::OnDisable() {
    if (_paintingControllerReference)
        _paintingControllerReference->UnregisterForNotRecivingPaintedTexture(
            {this, &PaintOnPlane::OnPainted});
    if (_sliderForChangingBrushSize)
        _sliderForChangingBrushSize->onChanged.Remove(this, &PaintOnPlane::OnChangingBrushSize);
    if (_sliderForChangingBrushPressure)
        _sliderForChangingBrushPressure->onChanged.Remove(this, &PaintOnPlane::OnChangingBrushPressure);
}

void PaintOnPlane::AddColorButtons() {
    for (int i = 0; i < std::ssize(_colors); ++i) {
        const engine::Color color = _colors[i];
        engine::Image& image =
            AddButton(_templateOfColorButton, _parentOfColorButton, engine::Format("ColorButton ({0})", i),
                      {this, [this, color] { OnPassingColor(color); }});
        image.color = color;
    }
    OnPassingColor(_colors.at(0));
}

void PaintOnPlane::AddPaintBrushButtons() {
    for (int i = 0; i < std::ssize(_paintBrushes); ++i) {
        const std::shared_ptr<const PaintBrush>& brush = _paintBrushes[i];
        engine::Image& image = AddButton(_templateOfPaintBrushButton, _parentOfPaintBrushButton,
                                         engine::Format("PaintBrushButton ({0})", i),
                                         {this, [this, brush] { OnPassingPaintBrush(brush); }});
        image.sprite = std::make_shared<engine::Sprite>(brush->PaintBrushTexture());
    }
    OnPassingPaintBrush(_paintBrushes.at(0));
}

void PaintOnPlane::OnPainted(const std::shared_ptr<engine::Texture>& texture2D) {
    _meshRendererReference->OwnMaterial().SetBaseMap(texture2D);
}

void PaintOnPlane::OnChangingBrushSize(float value) {
    _paintingControllerReference->ChangeBrushSize(value);
}

void PaintOnPlane::OnChangingBrushPressure(float value) {
    _paintingControllerReference->ChangingBrushPressure(value);
}

void PaintOnPlane::OnPassingColor(engine::Color color) {
    _paintingControllerReference->ChangeBrushColor(color);
}

void PaintOnPlane::OnPassingPaintBrush(std::shared_ptr<const PaintBrush> paintBrush) {
    _paintingControllerReference->ChangePaintBrush(std::move(paintBrush));
}

}  // namespace texture_painting
