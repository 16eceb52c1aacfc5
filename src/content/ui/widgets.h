#pragma once

#include <optional>
#include <string>

#include "content/ui/sprites.h"
#include "content/ui/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// What screens are built from. Each `Add` makes a new last child of `parent`.
//
//     auto& screen = CreateCanvas("Result").Owner();
//     auto& card = AddPanel(screen, "Card", {{0, 0}, {900, 700}}).Owner();
//     AddLabel(card, "胜利", {{0, 200}, {800, 140}}, {.size = theme::kTitleSize});
//     AddButton(card, "Next", {{0, -180}, {520, 170}}, {.icon = Icon::Next, .text = "继续"})
//         .button.onClick.Bind(&flow, &Flow::Continue);
namespace content {

/// The points of a parent's rectangle that a place can be measured from.
namespace anchor {
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kBottom{0.5f, 0.0f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f};
inline constexpr glm::vec2 kRight{1.0f, 0.5f};
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 0.0f};
}  // namespace anchor

/// Where a widget goes, in canvas units. Without a size it covers its parent.
struct Place {
    glm::vec2 position;  ///< Of its centre, from the anchor.
    std::optional<glm::vec2> size;
    glm::vec2 anchor = anchor::kCentre;
};

inline constexpr Place kWholeParent{};

/// Makes the object an overlay canvas, `theme::kCanvasHeight` high with the origin at its centre.
engine::Canvas& MakeCanvas(engine::SceneObject& object, int sortingOrder = 0);
/// A new root object that is such a canvas.
engine::Canvas& CreateCanvas(std::string name, int sortingOrder = 0);

/// An empty rectangle, to hold others.
engine::SceneObject& AddGroup(engine::SceneObject& parent, std::string name, Place place = kWholeParent);
/// An invisible rectangle that the pointer hits.
engine::SceneObject& AddTouchArea(engine::SceneObject& parent, std::string name, Place place = kWholeParent);
/// Dims the parent's whole rectangle and keeps the pointer from what is behind.
engine::Image& AddScrim(engine::SceneObject& parent, std::string name);

/// A rounded panel with a darker lower lip. It blocks the pointer.
engine::Image& AddPanel(engine::SceneObject& parent, std::string name, Place place,
                        engine::Color color = theme::kPanel);
/// A flat shape with fully round ends, as behind a counter. `place` must have a size.
engine::Image& AddPill(engine::SceneObject& parent, std::string name, Place place,
                       engine::Color color = theme::kPanel);
/// Any sprite, in its own proportions unless it is nine-sliced. The pointer passes through it.
engine::Image& AddImage(engine::SceneObject& parent, std::string name, std::shared_ptr<engine::Sprite> sprite,
                        Place place, engine::Color color = {});
engine::Image& AddIcon(engine::SceneObject& parent, Icon icon, glm::vec2 position, float size,
                       engine::Color color = {});

struct LabelStyle {
    float size = theme::kTextSize;
    engine::Color color;
    glm::vec2 alignment = engine::align::kCentre;
    engine::TextFit fit = engine::TextFit::Shrink;
    bool outlined = true;  ///< Bold with a dark outline; otherwise plain, as for dark text on a card.
};

/// Its inline sprite 0 is the coin.
engine::Label& AddLabel(engine::SceneObject& parent, std::string text, Place place, LabelStyle style = {});
/// Puts such a label on the object itself, as on the root of a template.
engine::Label& MakeLabel(engine::SceneObject& object, std::string text, LabelStyle style = {});

struct ButtonStyle {
    engine::Color color = theme::kGo;
    std::optional<Icon> icon;
    std::optional<std::string> text;  ///< Give an empty one for a label that is filled in later.
};

struct ButtonParts {
    engine::Button& button;
    engine::SceneObject& face;  ///< What dips; put further decoration here.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> label;
};

/// A button whose face dips onto its lip. Pictogram and text are sized by its height, so `place` must have a
/// size.
ButtonParts AddButton(engine::SceneObject& parent, std::string name, Place place, ButtonStyle style);

struct BarParts {
    engine::SceneObject& root;
    engine::Image& fill;   ///< Filled from the left, and full to begin with.
    engine::Label& label;  ///< Over the middle, and empty to begin with.
};

/// `place` must have a size. A pictogram sits over the left end.
BarParts AddBar(engine::SceneObject& parent, std::string name, Place place, engine::Color color,
                std::optional<Icon> icon = {});
/// A ring that fills clockwise over a dark track. Returns the fill, whose parent is the whole.
engine::Image& AddRing(engine::SceneObject& parent, std::string name, glm::vec2 position, float size,
                       engine::Color color);

/// A sliding switch, 190 by 100.
engine::Toggle& AddToggle(engine::SceneObject& parent, std::string name, glm::vec2 position, bool on = false);
engine::Slider& AddSlider(engine::SceneObject& parent, std::string name, glm::vec2 position, float width,
                          engine::Color color = theme::kInfo);

}  // namespace content
