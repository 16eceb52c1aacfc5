/*
 * Spells the game's name with one label per letter, laid left to right by measured width and
 * jolted alternately up and down, then scales the finished row to the requested width.
 */
#include "content/startup/title.h"

#include <string_view>

namespace content {
namespace {

constexpr std::string_view kName = "RATTLETRAP";
// The first six letters, "RATTLE", take the trim colour and "TRAP" the accent.
constexpr std::size_t kFirstWordLength = 6;
constexpr float kLetterSize = 200.0f;
/// Leaves room for the outlines.
constexpr float kLetterGap = 6.0f;

}  // namespace

engine::SceneObject& AddTitle(engine::SceneObject& parent, glm::vec2 position, float width) {
    engine::SceneObject& title = AddGroup(parent, "Title", {position, glm::vec2(width, kLetterSize)});
    engine::SceneObject& row = AddGroup(title, "Letters");

    float rowWidth = 0.0f;
    for (std::size_t i = 0; i < kName.size(); ++i) {
        const engine::Color color = i < kFirstWordLength ? theme::kTrim : theme::kAccent;
        engine::Label& letter =
            AddLabel(row, std::string(1, kName[i]), {{}, glm::vec2(kLetterSize)},
                     {.size = kLetterSize, .color = color, .fit = engine::TextFit::Overflow});
        const float advance = letter.TextSize().x + kLetterGap;
        const float jolt = i % 2 == 0 ? 1.0f : -1.0f;
        letter.GetWidget().SetAnchoredPosition({rowWidth + advance / 2, jolt * 9.0f});
        letter.GetTransform().SetLocalEuler({0, 0, jolt * 5.0f});
        rowWidth += advance;
    }

    // The row's width is known only once the letters are measured. A row of 1600 for a `width` of
    // 800 is scaled by 0.5.
    row.GetTransform().SetLocalScale(width / rowWidth);
    row.GetTransform().SetLocalPosition({-width / 2, 0, 0});
    return title;
}

}  // namespace content
