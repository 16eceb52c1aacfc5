/*
 * Builds a name by running the steps of one randomly chosen pattern on a shared string, each step
 * appending to what is already there. Words pass through AddWord, which may swap letters for
 * digits, while the number goes in as it is.
 */
#include "foundation/random/gamer_tag_generator.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "foundation/random/random_picks.h"

namespace GamerTagGenerator {
namespace {

constexpr std::string_view adjectives[] = {
    "Sneaky",   "Epic",       "Fierce", "Legendary",  "Savage",   "Swift",      "Terrific", "Grim",
    "Electric", "Mighty",     "Funky",  "Radiant",    "Cosmic",   "Phenomenal", "Brutal",   "Glitchy",
    "Intense",  "Futuristic", "Nimble", "Vengeful",   "Wise",     "Ethereal",   "Loud",     "Shocking",
    "Gleaming", "Spirited",   "Sassy",  "Benevolent", "Haunting",
};
constexpr std::string_view nouns[] = {
    "Gamer",   "Ninja",  "Warrior", "Assassin", "Champion", "Dragon", "Penguin", "Knight",
    "Samurai", "Pirate", "Wizard",  "Viking",   "Zombie",   "Robot",  "Alien",   "Phoenix",
    "Jester",  "Hero",   "Bandit",  "Shark",    "Jaguar",   "Mantis", "Octopus", "Wolf",
    "Falcon",  "Eagle",  "Rhino",   "Scorpion", "Panther",
};
// Paired by position with the digits below, so both strings must keep the same length and order:
// 'e' at position 1 becomes '3'. Capitals aren't listed, so the first letter of a word stays.
constexpr std::string_view lettersToReplace = "aeios";
constexpr std::string_view numbersToReplace = "43105";

/// The steps that make one kind of name; unused places are null.
using Pattern = std::array<void (*)(std::string&), 3>;

// Each row is equally likely. The array's initialization fills the end of a shorter row with null,
// which GenerateGamerTag skips.
constexpr Pattern kPatterns[] = {
    {AddAdjective, AddNoun, AddNumber},
    {AddNoun, AddNumber},
    {AddAdjective, AddNumber},
    {AddAdjective, AddNoun},
    {AddNoun, AddNoun},
};

void AddWord(std::string& tag, std::string_view word) {
    for (const char letter : word) {
        const std::size_t place = lettersToReplace.find(letter);
        // The upper bound is exclusive, so a listed letter has an even chance of being replaced.
        // Other letters use up no draw.
        const bool replaced = place != lettersToReplace.npos && engine::random::Range(0, 2) == 1;
        tag += replaced ? numbersToReplace[place] : letter;
    }
}

}  // namespace

std::string GenerateGamerTag() {
    std::string tag;
    for (const auto addPart : CollectionExtensions::Random(kPatterns)) {
        if (addPart) addPart(tag);
    }
    engine::log::Info("Generated Gamer Tag: {}", tag);
    return tag;
}

void AddAdjective(std::string& tag) {
    AddWord(tag, CollectionExtensions::Random(adjectives));
}

void AddNoun(std::string& tag) {
    AddWord(tag, CollectionExtensions::Random(nouns));
}

void AddNumber(std::string& tag) {
    // From 0 to 99 without padding, so 7 adds a single digit.
    tag += std::to_string(engine::random::Range(0, 100));
}

}  // namespace GamerTagGenerator
