/*
 * Edits a string while the field is the input's text receiver; that role is the only record of
 * editing. Each frame applies the typed bytes, then looks for a press elsewhere, then refreshes
 * the label.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

void EraseLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    // Removes the lead byte, or the single ASCII byte, once its continuation bytes are gone.
    if (!text.empty()) text.pop_back();
}

bool IsPressedOutside(SceneObject& object) {
    const std::optional<Touch> touch = input::InterfaceTouch();
    return touch && touch->phase == TouchPhase::Began && PressTargetAt(touch->position) != Ref(object);
}

}  // namespace

bool TextField::IsEditing() const {
    return input::TextReceiver().Get() == this;
}

void TextField::OnPointerDown(const PointerEvent&) {
    input::SetTextReceiver(this);
}

void TextField::OnFrame() {
    for (const char byte : input::TypedText()) {
        // Asked for every byte, since a line feed ends the editing midway: "ab\ncd" adds only
        // "ab".
        if (IsEditing()) Type(byte);
    }
    if (IsEditing() && IsPressedOutside(Owner())) EndEditing();
    if (label) label->text = IsEditing() ? text + '|' : text;
}

void TextField::Type(char byte) {
    switch (byte) {
        case '\b': EraseLastCharacter(text); break;
        case '\n': EndEditing(); break;
        default: text += byte;
    }
}

void TextField::EndEditing() {
    // Without the check, disabling this field would end the editing of another.
    if (IsEditing()) input::SetTextReceiver({});
}

}  // namespace engine
