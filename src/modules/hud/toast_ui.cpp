/*
 * Types a line out character by character, leaves it up for a while and hides it. The static
 * `Load` calls pass the text to the current instance, whose `LoadText` shows the label and starts
 * the typing routine. That routine rewrites the label once a frame and, when it is through,
 * schedules `Unload`.
 */
#include "modules/hud/toast_ui.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "foundation/scheduling/centralizer.h"

namespace {

/// The offset of every character of a UTF-8 text.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue the character before them. The two bytes C3 A9 of
        // "é" thus give one start, and cutting at a start never splits a character.
        const bool continues = (text[i] & 0xC0) == 0x80;
        if (!continues) starts.push_back(i);
    }
    return starts;
}

}  // namespace

void ToastUI::Load(std::string newText) {
    // Goes on without an instance too, so that the other overload logs the error.
    Load(std::move(newText), Instance ? Instance->defaultColor : engine::Color{});
}

void ToastUI::Load(std::string newText, engine::Color color) {
    if (Instance) {
        Instance->LoadText(std::move(newText), color);
    } else {
        engine::log::Error("No toast UI created");
    }
}

void ToastUI::LoadText(std::string text, engine::Color color) {
    toastText->Owner().SetActive(true);
    toastText->text = text;
    toastText->color = color;
    StartRoutine(Type(std::move(text)));
}

void ToastUI::Unload() {
    // Also ends a line that is still being typed, which would otherwise keep rewriting the hidden
    // label.
    StopAllRoutines();
    toastText->Owner().SetActive(false);
}

void ToastUI::OnCreate() {
    toastText->text.clear();
    Instance = this;
}

engine::Routine ToastUI::Type(std::string text) {
    const std::vector<std::size_t> starts = CharacterStarts(text);
    // An empty text still makes one pass and then stays for the usual delay.
    for (float typed = 0.0f; typed <= static_cast<float>(starts.size());) {
        typed += characterPerSecond * engine::time::Delta();
        // The added one makes the first character show at once: 0.4 typed shows one character, and
        // 1.6 shows two. Past the last start, the cut falls at the end of the text.
        const std::size_t firstHidden = static_cast<std::size_t>(engine::TruncateToInt(typed)) + 1;
        const std::size_t cut = firstHidden < starts.size() ? starts[firstHidden] : text.size();
        // The rest is there but clear, so that the line has its final width from the start.
        toastText->text = text.substr(0, cut) + "<color=#00000000>" + text.substr(cut) + "</color>";
        co_await engine::NextFrame();
    }
    BehaviourExtender::Add_DelayedAct(
        this, [this] { Unload(); }, delay);
}
