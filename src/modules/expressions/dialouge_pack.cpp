/*
 * Gives checked access to scripted dialogues by dialogue and line number. The getters fetch their
 * line through `LineAt`, which hands out a copy and turns a bad index into a default line, so
 * callers need no check of their own. Each getter checks anew, so reading three properties with
 * the same bad index logs three errors.
 */
#include "modules/expressions/dialouge_pack.h"

#include "engine/core/log.h"
#include "engine/core/maths.h"

namespace {

/// `error` leads the line that a bad index logs.
bool CheckIndex(std::string_view error, int index, std::ptrdiff_t count) {
    // With a count of 3, the indices 0 to 2 pass and 3 is logged; with a count of 0 none passes.
    if (index >= 0 && index < count) return true;
    engine::log::Error("{}{}, Must be with in [0,{})", error, index, count);
    return false;
}

}  // namespace

engine::Color SpeechColorOrBlack(engine::Color color) {
    // Alpha counts as much as the other channels: (0, 0, 0, 1) has length 1 and is kept, and so is
    // a fully transparent white.
    const bool unset = glm::length(glm::vec4(color.r, color.g, color.b, color.a)) < engine::kTinyLength;
    return unset ? engine::colors::kBlack : color;
}

bool DialougePack::IsValidDialouge(int dialogue) const {
    return CheckIndex("Invalid DialougeIndex : ", dialogue, std::ssize(dialouges));
}

bool DialougePack::IsValidDialougeScript(int dialogue, int line) const {
    // The dialogue has to be tested first, because the line count is read from it. A bad dialogue
    // stops here with one error.
    return IsValidDialouge(dialogue) && CheckIndex("Invalid DialougeScriptIndex : ", line,
                                                   std::ssize(dialouges[dialogue].dialougeScripts));
}

int DialougePack::GetNumberOfDialougeScript(int dialogue) const {
    return IsValidDialouge(dialogue) ? int(dialouges[dialogue].dialougeScripts.size()) : 0;
}

DialougeTag DialougePack::GetDialougeTag(int dialogue, int line) const {
    return LineAt(dialogue, line).dialougeTag;
}

std::shared_ptr<engine::Sprite> DialougePack::GetDialougeExpression(int dialogue, int line) const {
    return LineAt(dialogue, line).expression;
}

engine::Color DialougePack::GetDialougeSpeechColor(int dialogue, int line) const {
    return SpeechColorOrBlack(LineAt(dialogue, line).speechColor);
}

std::string DialougePack::GetDialougeSpeech(int dialogue, int line) const {
    return LineAt(dialogue, line).speech;
}

DialougeScript DialougePack::LineAt(int dialogue, int line) const {
    if (!IsValidDialougeScript(dialogue, line)) return {DialougeTag::Random};
    return dialouges[dialogue].dialougeScripts[line];
}
