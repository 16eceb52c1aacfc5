/*
 * Connects a painting panel's controls to its controller. Creation makes the buttons and passes on
 * a first colour, brush, size and pressure, so that the controller has them before any input. From
 * then on each control reports to a small handler that forwards the value. In the other direction,
 * the controller hands over the painted texture, which goes onto the mesh. The links to the
 * controller's texture and to the sliders last only while the component is enabled, whereas those
 * of the buttons are made once.
 */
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

struct MadeButton {
    engine::Ref<engine::Button> button;
    engine::Image& image;
};

MadeButton AddButton(const engine::ObjectTemplate& look, engine::Ref<engine::Transform> parent,
                     std::string name) {
    engine::SceneObject& object = look.Instantiate(parent);
    object.name = std::move(name);
    // Both lookups search the new instance, and the image is dereferenced at once, so a template
    // without one cannot be used here.
    return {object.GetInChildren<engine::Button>(), *object.GetInChildren<engine::Image>()};
}

}  // namespace

void PaintOnPlane::OnCreate() {
    AddColorButtons();
    AddPaintBrushButtons();
    _sliderForChangingBrushSize->SetValue(kInitialSliderValue);
    _sliderForChangingBrushPressure->SetValue(kInitialSliderValue);
    // The sliders get their listeners in `OnEnable`, so the starting values are passed on by hand
    // instead of relying on `SetValue` to report them.
    OnChangingBrushSize(kInitialSliderValue);
    OnChangingBrushPressure(kInitialSliderValue);
}

void PaintOnPlane::OnEnable() {
    // The listener is named by object and method, and `OnDisable` builds the same pair again to
    // remove it, so the two must stay alike.
    _paintingControllerReference->RegisterForPaintedTexture({this, &PaintOnPlane::OnPainted});
    _sliderForChangingBrushSize->onChanged.Add(this, &PaintOnPlane::OnChangingBrushSize);
    _sliderForChangingBrushPressure->onChanged.Add(this, &PaintOnPlane::OnChangingBrushPressure);
}

void PaintOnPlane::OnDisable() {
    // The controller and the sliders may be destroyed before this component, so each reference is
    // tested before use.
    if (_paintingControllerReference)
        _paintingControllerReference->UnregisterForNotRecivingPaintedTexture(
            {this, &PaintOnPlane::OnPainted});
    if (_sliderForChangingBrushSize)
        _sliderForChangingBrushSize->onChanged.Remove(this, &PaintOnPlane::OnChangingBrushSize);
    if (_sliderForChangingBrushPressure)
        _sliderForChangingBrushPressure->onChanged.Remove(this, &PaintOnPlane::OnChangingBrushPressure);
}

// The click goes through the record's event, which is raised with the record's own value; the records
// are looked up by index, as their list may grow while the buttons are made.
void PaintOnPlane::AddColorButtons() {
    for (int i = 0; i < std::ssize(_colors); ++i) {
        const auto [button, image] =
            AddButton(_templateOfColorButton, _parentOfColorButton, engine::Format("ColorButton ({0})", i));
        image.color = _colors[i];
        ColorInfo& info = _colorInfos.emplace_back(ColorInfo{._color = _colors[i], ._colorButton = button});
        info._OnPassingColorValue.Add(this, &PaintOnPlane::OnPassingColor);
        // Taken from the list of records and not from `i`, so it stays right even if the list was
        // not empty at the start.
        const std::size_t index = _colorInfos.size() - 1;
        button->onClick.Add(this, [this, index] {
            const ColorInfo& clicked = _colorInfos[index];
            clicked._OnPassingColorValue.Raise(clicked._color);
        });
    }
    // Chosen without a click, through the same handler that a click reaches. An empty list makes
    // `at` throw, which ends `OnCreate` before the brushes and sliders are set up.
    OnPassingColor(_colors.at(0));
}

void PaintOnPlane::AddPaintBrushButtons() {
    for (int i = 0; i < std::ssize(_paintBrushes); ++i) {
        const auto [button, image] = AddButton(_templateOfPaintBrushButton, _parentOfPaintBrushButton,
                                               engine::Format("PaintBrushButton ({0})", i));
        // The button shows the very texture that its brush was made from.
        image.sprite = std::make_shared<engine::Sprite>(_paintBrushes[i]->PaintBrushTexture());
        // The record shares ownership of the brush, so a click can still pass it on if
        // `_paintBrushes` changes later.
        PaintBrushInfo& info = _paintBrushInfos.emplace_back(
            PaintBrushInfo{._paintBrush = _paintBrushes[i], ._paintBrushButton = button});
        info._OnPassingPaintBrush.Add(this, &PaintOnPlane::OnPassingPaintBrush);
        const std::size_t index = _paintBrushInfos.size() - 1;
        button->onClick.Add(this, [this, index] {
            const PaintBrushInfo& clicked = _paintBrushInfos[index];
            clicked._OnPassingPaintBrush.Raise(clicked._paintBrush);
        });
    }
    // As with the colours, the first brush is handed over directly, and an empty list throws.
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

// Taken by value and moved along, which spares a further change of the reference count.
void PaintOnPlane::OnPassingPaintBrush(std::shared_ptr<const PaintBrush> paintBrush) {
    _paintingControllerReference->ChangePaintBrush(std::move(paintBrush));
}

}  // namespace texture_painting
