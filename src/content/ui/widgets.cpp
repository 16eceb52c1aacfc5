/*
 * Builds the interface out of nested child objects, most of which carry an image or a label on a
 * widget rectangle. Nearly every builder ends in AddGroup, which turns a Place into size, anchor
 * and position. AddImage puts a sprite on such a group, and AddLayer stretches one over its parent
 * to make rims, tracks, fills and faces. Later children cover earlier ones, so the order of calls
 * within a builder is also the order of drawing. Images made by AddImage let the pointer through,
 * and the builders turn blocking on where a control or panel has to be hit.
 */
#include "content/ui/widgets.h"

#include "content/sounds/sounds.h"

namespace content {
namespace {

using engine::Color;
using engine::Image;
using engine::SceneObject;
using engine::Widget;

constexpr float kRim = 6.0f;  ///< The dark line round buttons and bars.
/// A border scale so large that the rectangle's height limits it.
constexpr float kFullyRound = 100.0f;

/// A nine-sliced sprite over its whole parent, but for a margin.
Image& AddLayer(SceneObject& parent, std::string name, std::shared_ptr<engine::Sprite> sprite, Color color,
                float borderScale, float margin = 0.0f) {
    Image& image = AddImage(parent, std::move(name), std::move(sprite), kWholeParent, color);
    image.borderScale = borderScale;
    // AddImage has already stretched the layer over its parent; this second call brings in the
    // margin.
    image.GetWidget().Stretch(glm::vec2(margin));
    return image;
}

/// Changes the height of a stretched widget at one edge only: the top for a positive amount.
void Trim(Widget& widget, float amount) {
    // The centre moves by half of what the height loses, so one edge stays put. At height 100 an
    // amount of 10 gives height 90 and a centre 5 lower: the bottom stays at -50 and the top falls
    // to 40. An amount of -10 moves the centre up instead and raises the bottom.
    widget.SetSize(widget.Size() - glm::vec2(0.0f, std::abs(amount)));
    widget.SetAnchoredPosition(widget.AnchoredPosition() - glm::vec2(0.0f, amount * 0.5f));
}

/// Returns the face, which stands `lip` above the base.
SceneObject& AddButtonBody(SceneObject& root, Color color, float lip) {
    // Corners grow with the height up to 56 units: 47.6 for a button 170 high, and the limit from
    // 200 on.
    const float radius = std::min(Widget::Of(root).Size().y * 0.28f, 56.0f);
    const auto addSlab = [radius](SceneObject& parent, std::string name, Color tint, float margin) -> Image& {
        // The corner shrinks by as much as the slab is inset, which keeps nested outlines evenly
        // thick. With a radius of 47.6 the outer slab is rounded by 53.6 and one inset by kRim by
        // 47.6.
        const float borderScale = (radius + kRim - margin) / sprites::kCornerRadius;
        return AddLayer(parent, std::move(name), sprites::Rounded(), tint, borderScale, margin);
    };

    Image& base = addSlab(root, "Base", theme::kInk, 0.0f);
    // The base gives up its top and the face, below, its bottom. Both end up `lip` shorter than
    // the root and `lip` apart, so together they fill the root's rectangle exactly.
    Trim(base.GetWidget(), lip);
    addSlab(base.Owner(), "Lip", color.Shaded(0.62f), kRim);

    SceneObject& face = AddGroup(root, "Face");
    Trim(Widget::Of(face), -lip);
    Image& upperRim = addSlab(face, "Rim", theme::kInk, 0.0f);
    upperRim.fillMethod = engine::FillMethod::Vertical;
    upperRim.fillOrigin = 1;
    // Only 65% of the rim's height is drawn, so that no dark line runs round the whole face.
    upperRim.fillAmount = 0.65f;
    addSlab(face, "Shine", engine::Lerp(color, engine::colors::kWhite, 0.45f), kRim);
    // Lowering the top edge of this slab leaves a thin strip of "Shine" visible above it.
    Trim(addSlab(face, "Top", color, kRim).GetWidget(), lip * 0.4f);
    return face;
}

void AddButtonContent(ButtonParts& parts, const ButtonStyle& style) {
    // The face has already lost the lip, so the body must be built before its content is measured.
    const glm::vec2 room = Widget::Of(parts.face).Size();
    const float iconSize = std::min(room.x, room.y) * 0.74f;
    if (style.icon) parts.icon = AddIcon(parts.face, *style.icon, {}, iconSize);
    if (!style.text) return;

    const float padding = room.y * 0.24f;
    const float iconRoom = style.icon ? iconSize + padding * 0.5f : 0.0f;
    // The label takes what is left of the width after the pictogram and a padding at both ends,
    // and shifts right by half the pictogram's room.
    const Place place{{iconRoom * 0.5f, room.y * 0.02f}, {{room.x - iconRoom - 2.0f * padding, room.y}}};
    parts.label = AddLabel(parts.face, *style.text, place, {.size = room.y * 0.52f});
    if (!style.icon) return;

    // An empty text will be filled in later, so the label's whole width is reserved for it;
    // otherwise the measured text counts.
    const float textWidth = style.text->empty() ? place.size->x : parts.label->TextSize().x;
    // Centres pictogram and text as a pair. With an icon of 112, an icon room of 130 and a text
    // 200 wide, the icon moves to -109 and spans -165 to -53, while the text spans -35 to 165.
    parts.icon->GetWidget().SetAnchoredPosition({(iconSize - iconRoom - textWidth) * 0.5f, 0.0f});
}

Image& AddKnob(SceneObject& parent, Place place) {
    Image& knob = AddImage(parent, "Knob", sprites::Disc(), place, theme::kInk);
    AddLayer(knob.Owner(), "Lip", sprites::Disc(), theme::kCard.Shaded(0.78f), 1.0f, kRim);
    // The inset of 9.6 and the rise of 3.6 put the upper edge level with that of the lip layer,
    // and leave 7.2 units of lip showing below.
    AddLayer(knob.Owner(), "Top", sprites::Disc(), theme::kCard, 1.0f, kRim * 1.6f)
        .GetWidget()
        .SetAnchoredPosition({0.0f, kRim * 0.6f});
    return knob;
}

}  // namespace

engine::Canvas& MakeCanvas(SceneObject& object, int sortingOrder) {
    object.Add<engine::CanvasScaler>().referenceResolution = {theme::kCanvasWidth, theme::kCanvasHeight};
    auto& canvas = object.Add<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.FitToScreen();
    return canvas;
}

engine::Canvas& CreateCanvas(std::string name, int sortingOrder) {
    return MakeCanvas(engine::CreateObject(std::move(name)), sortingOrder);
}

SceneObject& AddGroup(SceneObject& parent, std::string name, Place place) {
    SceneObject& group = parent.AddChild(std::move(name));
    Widget& widget = Widget::Of(group);
    // Without a size the anchor is ignored, but the position still shifts the stretched rectangle.
    if (place.size) {
        widget.SetAnchor(place.anchor);
        widget.SetSize(*place.size);
    } else {
        widget.Stretch();
    }
    widget.SetAnchoredPosition(place.position);
    return group;
}

SceneObject& AddTouchArea(SceneObject& parent, std::string name, Place place) {
    SceneObject& area = AddGroup(parent, std::move(name), place);
    // The image is added directly, because AddImage would switch off the pointer blocking that
    // this area exists for.
    area.Add<Image>().color = engine::colors::kClear;
    return area;
}

Image& AddScrim(SceneObject& parent, std::string name) {
    Image& scrim = AddGroup(parent, std::move(name)).Add<Image>();
    scrim.color = theme::kScrim;
    return scrim;
}

Image& AddPanel(SceneObject& parent, std::string name, Place place, Color color) {
    Image& panel = AddImage(parent, std::move(name), sprites::Panel(), place, color);
    panel.blocksPointer = true;
    panel.borderScale = 1.2f;
    return panel;
}

Image& AddPill(SceneObject& parent, std::string name, Place place, Color color) {
    Image& pill = AddImage(parent, std::move(name), sprites::Rounded(), place, color);
    pill.borderScale = kFullyRound;
    return pill;
}

Image& AddImage(SceneObject& parent, std::string name, std::shared_ptr<engine::Sprite> sprite, Place place,
                Color color) {
    Image& image = AddGroup(parent, std::move(name), place).Add<Image>();
    // A sprite with a left border counts as nine-sliced and may be stretched freely. This has to
    // be read before the sprite is moved from.
    image.preserveAspect = !sprite || sprite->GetBorder().left == 0.0f;
    image.sprite = std::move(sprite);
    image.color = color;
    image.blocksPointer = false;
    return image;
}

Image& AddIcon(SceneObject& parent, Icon icon, glm::vec2 position, float size, Color color) {
    return AddImage(parent, "Icon", sprites::Of(icon), {position, glm::vec2(size)}, color);
}

engine::Label& AddLabel(SceneObject& parent, std::string text, Place place, LabelStyle style) {
    return MakeLabel(AddGroup(parent, "Label", place), std::move(text), style);
}

engine::Label& MakeLabel(SceneObject& object, std::string text, LabelStyle style) {
    // A label that was given no rectangle has no width to fit into.
    if (!object.Get<Widget>()) style.fit = engine::TextFit::Overflow;
    // Must stay after the test above, since it gives the object a widget if it has none.
    Widget::Of(object);

    auto& label = object.Add<engine::Label>();
    label.text = std::move(text);
    label.fontSize = style.size;
    label.color = style.color;
    label.alignment = style.alignment;
    label.fit = style.fit;
    label.inlineSprites = {sprites::Of(Icon::Coin)};
    if (style.outlined) {
        label.bold = true;
        label.outlineWidth = 0.075f;
        label.outlineDrop = 0.05f;
        label.outlineColor = theme::kInk;
    }
    return label;
}

ButtonParts AddButton(SceneObject& parent, std::string name, Place place, ButtonStyle style) {
    // The lip is 11% of the height, at most 22 units: 18.7 for a height of 170. A place without a
    // size throws std::bad_optional_access here.
    const float lip = std::min(place.size.value().y * 0.11f, 22.0f);
    SceneObject& root = AddTouchArea(parent, std::move(name), place);
    SceneObject& face = AddButtonBody(root, style.color, lip);

    auto& button = root.Add<engine::Button>();
    button.onClick.Bind([] { Play(Sound::Click); });
    button.face = face.GetTransform();
    // The face sinks by four fifths of the lip, so a little of the lip still shows when pressed.
    button.dip = lip * 0.8f;
    // The icon and label references stay empty unless the style asks for them.
    ButtonParts parts{button, face};
    AddButtonContent(parts, style);
    return parts;
}

BarParts AddBar(SceneObject& parent, std::string name, Place place, Color color, std::optional<Icon> icon) {
    const glm::vec2 size = place.size.value();
    SceneObject& root = AddPill(parent, std::move(name), place, theme::kInk).Owner();
    AddLayer(root, "Track", sprites::Rounded(), theme::kPanelLight, kFullyRound, kRim);
    Image& fill = AddLayer(root, "Fill", sprites::Panel(), color, kFullyRound, kRim);
    fill.fillMethod = engine::FillMethod::Horizontal;
    engine::Label& label = AddLabel(root, "", kWholeParent, {.size = size.y * 0.66f});
    // Added last to lie over the bar. It is centred on the left edge and taller than the bar: on
    // one of 400 by 50 it is 80 units high at x = -200.
    if (icon) AddIcon(root, *icon, {-size.x * 0.5f, 0.0f}, size.y * 1.6f, color);
    return {root, fill, label};
}

Image& AddRing(SceneObject& parent, std::string name, glm::vec2 position, float size, Color color) {
    Image& track =
        AddImage(parent, std::move(name), sprites::Ring(), {position, glm::vec2(size)}, theme::kScrim);
    // Both rings have the same sprite and rectangle, so the track shows exactly where the fill is
    // missing.
    Image& fill = AddImage(track.Owner(), "Fill", sprites::Ring(), kWholeParent, color);
    fill.fillMethod = engine::FillMethod::Radial;
    return fill;
}

engine::Toggle& AddToggle(SceneObject& parent, std::string name, glm::vec2 position, bool on) {
    constexpr glm::vec2 kSize(190.0f, 100.0f);
    // The knob's centre moves 45 units either way, which leaves 50, half the height, to the end of
    // the pill.
    constexpr float kTravel = (kSize.x - kSize.y) * 0.5f;
    Image& rim = AddPill(parent, std::move(name), {position, kSize}, theme::kInk);
    rim.blocksPointer = true;

    // The picture of the switch when on covers that of the switch when off.
    const auto addState = [&](std::string state, Color color, float knobX, Icon icon) -> SceneObject& {
        SceneObject& track =
            AddLayer(rim.Owner(), state, sprites::Rounded(), color, kFullyRound, kRim).Owner();
        // The pictogram takes the side that the knob leaves free.
        AddIcon(track, icon, {-knobX * 0.95f, 0.0f}, kSize.y * 0.52f);
        AddImage(track, "Knob", sprites::Panel(), {{knobX, 0.0f}, glm::vec2(kSize.y - 4.0f * kRim)},
                 theme::kCard);
        return track;
    };
    // "Off" must be added first, as it is never hidden here but covered by "On".
    addState("Off", theme::kLocked, -kTravel, Icon::Close);
    SceneObject& onMark = addState("On", theme::kGo, kTravel, Icon::Tick);

    return rim.Owner().Add<engine::Toggle>([&](engine::Toggle& toggle) {
        // The mark is assigned before SetOn is called, so the initial state already has its
        // picture.
        toggle.onMark = onMark;
        toggle.SetOn(on);
    });
}

engine::Slider& AddSlider(SceneObject& parent, std::string name, glm::vec2 position, float width,
                          Color color) {
    constexpr float kKnobSize = 96.0f;
    SceneObject& root = AddTouchArea(parent, std::move(name), {position, {{width, kKnobSize}}});
    // The bar is half as high as the touch area and is added before the knob, which has to lie
    // over it.
    const BarParts bar = AddBar(root, "Bar", {{}, {{width, kKnobSize * 0.5f}}}, color);
    Image& knob = AddKnob(root, {{}, glm::vec2(kKnobSize)});
    knob.blocksPointer = true;

    return root.Add<engine::Slider>([&](engine::Slider& slider) {
        slider.fill = bar.fill;
        slider.handle = knob.GetWidget();
    });
}

}  // namespace content
