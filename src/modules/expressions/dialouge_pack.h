#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {
class Sprite;
}

enum class DialougeTag { Player, NPC, Random };

/// One line of a dialogue.
struct DialougeScript {
    DialougeTag dialougeTag = DialougeTag::Player;
    std::shared_ptr<engine::Sprite> expression;
    engine::Color speechColor = engine::colors::kClear;
    std::string speech;
};

/// Black in place of (0, 0, 0, 0), which stands for a colour that nobody chose.
engine::Color SpeechColorOrBlack(engine::Color color);

/// An asset of scripted dialogues. A bad index logs an error and reads as an empty black line by `Random`.
class DialougePack {
public:
    struct Dialouge {
        std::string dialougeName;
        std::vector<DialougeScript> dialougeScripts;
    };

    std::vector<Dialouge> dialouges;

    bool IsValidDialouge(int dialogue) const;
    bool IsValidDialougeScript(int dialogue, int line) const;
    int GetNumberOfDialougeScript(int dialogue) const;

    DialougeTag GetDialougeTag(int dialogue, int line) const;
    std::shared_ptr<engine::Sprite> GetDialougeExpression(int dialogue, int line) const;
    engine::Color GetDialougeSpeechColor(int dialogue, int line) const;
    std::string GetDialougeSpeech(int dialogue, int line) const;

private:
    DialougeScript LineAt(int dialogue, int line) const;
};
