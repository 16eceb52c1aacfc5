/*
 * Turns each Sound into clips and plays them. A sound is either a loop, made by a function from
 * loops.h, or a recipe of tones that Synthesise mixes, and LoopOf and RecipeOf between them decide
 * which. EntryOf builds the clips' entry on first use and keeps it, and every public function that
 * needs a clip or a pitch goes through it. Play then draws a variant, a level and a pitch from a
 * random source kept for this purpose. A new Sound needs a case in LoopOf or in RecipeOf, or its
 * first use throws.
 */
#include "content/sounds/sounds.h"

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "content/sounds/loops.h"
#include "content/sounds/tones.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/core/static.h"
#include "modules/audio/audio_manager.h"

namespace content {
namespace {

using enum Wave;

/// Who gives way first when too many sounds play: the higher, the later.
enum Priority { kAmbient = 0, kDebris = 1, kEvent = 2, kWeapon = 2, kDriving = 3, kInterface = 4 };

// What a one-shot sound is made from. RecipeOf fills the fields by position, so their order must
// not change without changing the recipes too.
struct Recipe {
    const char* name;
    // The size of the loudest sample once the tones are mixed. The tones' own levels only settle
    // their shares of the mix.
    float peak;
    float pitchSpread;  ///< The fraction by which each playing may be higher or lower.
    std::vector<Tone> tones;
    int priority = kEvent;
    int maxVoices = 0;
    int variants = 1;            ///< Each made with its own noise, and its tones moved in pitch.
    float variantSpread = 0.0f;  ///< The fraction by which the variants' tones differ.
    float levelSpread = 0.0f;    ///< The fraction by which each playing may be quieter.
};

struct Loop {
    const char* name;
    // Must equal the length of what `make` returns, since MakeEntry gives the clip its sample
    // count before anything is made.
    float seconds;
    engine::AudioClip::Samples (*make)();
    int priority;
};

// A chime at a number of semitones from middle C: 0 is middle C itself, and 12 is the octave
// above.
Tone Ring(int note, float start, float length, float level = 1.0f) {
    return {.wave = Chime, .from = Note(note), .length = length, .level = level, .start = start};
}

// A reed that glides from one note to the other; with the same note twice it holds its pitch. The
// last value is the attack, 20 ms.
Tone Toot(int note, int endNote, float start, float length) {
    return {Reed, Note(note), Note(endNote), length, 1.0f, start, 0.02f};
}

// Depth is a share of the frequency: 0.04 swings a 250 Hz tone between 240 and 260 Hz, `rate`
// times a second.
Tone Wavering(Tone tone, float depth, float rate) {
    tone.vibrato = depth;
    tone.vibratoRate = rate;
    return tone;
}

// Fills in the fields after the tones. Mind that the spreads come before the priority here, while
// in Recipe itself the priority comes straight after the tones.
Recipe Varied(Recipe recipe, int variants, float variantSpread, float levelSpread, int priority,
              int maxVoices) {
    recipe.variants = variants;
    recipe.variantSpread = variantSpread;
    recipe.levelSpread = levelSpread;
    recipe.priority = priority;
    recipe.maxVoices = maxVoices;
    return recipe;
}

// Describes the one-shot sounds only. A loop, or a value outside the enum, reaches the throw at
// the end, so callers must ask LoopOf first.
Recipe RecipeOf(Sound sound) {
    // Each tone: wave, hertz from and to, length, level, start, attack.
    // clang-format off
    switch (sound) {
        // Read as: peak 0.3, each playing up to 6% higher or lower; noise closing from 5000 to 500
        // Hz in 0.16 s over a sine falling from 320 to 60 Hz in 0.15 s. Then 3 variants whose
        // tones differ by up to 6%, playings up to 15% quieter, the priority and maxVoices.
        case Sound::GunShot: return Varied({"Gun shot", 0.3f, 0.06f, {
            {Noise, 5000, 500, 0.16f}, {Sine, 320, 60, 0.15f}}}, 3, 0.06f, 0.15f, kWeapon, 3);
        case Sound::MachineGun: return Varied({"Machine gun", 0.2f, 0.08f, {
            {Noise, 5000, 1200, 0.07f}, {Reed, 420, 120, 0.07f, 0.7f}}}, 3, 0.07f, 0.2f, kWeapon, 3);
        case Sound::Rocket: return Varied({"Rocket", 0.3f, 0.05f, {
            {Sine, 200, 70, 0.14f}, {Noise, 600, 3500, 0.55f, 0.8f, 0.0f, 0.06f}}}, 2, 0.05f, 0.1f, kWeapon, 2);
        case Sound::Explosion: return Varied({"Explosion", 0.5f, 0.08f, {
            {Noise, 1800, 70, 0.9f}, {Sine, 120, 32, 0.6f, 1.2f}, {Noise, 500, 90, 0.6f, 0.5f, 0.09f, 0.02f}}},
            3, 0.08f, 0.15f, kEvent, 3);
        case Sound::Crash: return Varied({"Crash", 0.45f, 0.1f, {
            {Noise, 3000, 300, 0.22f}, {Sine, 160, 50, 0.2f, 1.3f},
            {Chime, 523, 490, 0.25f, 0.2f}, {Chime, 757, 720, 0.18f, 0.15f}}}, 3, 0.1f, 0.0f, kDriving, 3);
        case Sound::ZombieSplat: return Varied({"Zombie splat", 0.35f, 0.15f, {
            {Noise, 2200, 250, 0.15f, 0.7f}, {Sine, 380, 80, 0.14f}, {Sine, 180, 520, 0.1f, 0.5f, 0.06f}}},
            4, 0.12f, 0.2f, kDebris, 3);
        // The three chimes start at 0, 0.13 and 0.23 s, each lower than the last and at shrinking
        // gaps, like something bouncing to rest.
        case Sound::PartFall: return Varied({"Part fall", 0.35f, 0.08f, {
            {Noise, 3500, 700, 0.06f, 0.8f}, {Chime, 440, 400, 0.16f},
            {Chime, 370, 340, 0.13f, 0.6f, 0.13f}, {Chime, 311, 290, 0.14f, 0.35f, 0.23f}}},
            3, 0.1f, 0.1f, kDebris, 2);
        // With one variant the shift is 0, so variantSpread has no effect; the playings differ
        // only in pitch and level.
        case Sound::Coin: return Varied({"Coin", 0.2f, 0.02f, {
            Ring(26, 0.0f, 0.1f, 0.8f), Ring(33, 0.055f, 0.26f)}}, 1, 0.0f, 0.15f, kEvent, 3);
        case Sound::CoinLand: return Varied({"Coin land", 0.16f, 0.03f, {
            Ring(31, 0.0f, 0.07f, 0.6f), Ring(36, 0.04f, 0.22f), {Noise, 6000, 4000, 0.02f, 0.12f}}},
            2, 0.03f, 0.15f, kEvent, 2);
        // Without Varied, a recipe keeps one variant and no level spread. Here the pitch spread is
        // 0 too, so each playing is the same.
        case Sound::Click: return {"Click", 0.28f, 0.0f, {
            {Sine, 950, 520, 0.06f}, {Noise, 5000, 2000, 0.015f, 0.2f}}, kInterface};
        case Sound::PickUp: return {"Pick up", 0.24f, 0.03f, {
            {Sine, 420, 760, 0.08f, 1.0f, 0.0f, 0.004f}, {Noise, 4000, 2000, 0.02f, 0.2f}}, kInterface};
        case Sound::PartSnap: return {"Part snap", 0.38f, 0.04f, {
            {Noise, 6000, 2500, 0.02f, 0.5f}, {Sine, 260, 170, 0.08f},
            {Noise, 7000, 3000, 0.02f, 0.5f, 0.05f}, {Chime, 620, 700, 0.1f, 0.7f, 0.05f}}, kInterface};
        case Sound::Refuse: return {"Refuse", 0.24f, 0.0f, {
            {Reed, 233, 220, 0.12f, 1.0f, 0.0f, 0.008f}, {Reed, 175, 160, 0.2f, 1.0f, 0.13f, 0.008f}}, kInterface};
        case Sound::Purchase: return {"Purchase", 0.32f, 0.0f, {
            {Noise, 7000, 4000, 0.05f, 0.4f}, Ring(19, 0.0f, 0.16f), Ring(24, 0.07f, 0.2f),
            Ring(28, 0.14f, 0.45f), Ring(31, 0.14f, 0.45f, 0.5f)}, kInterface};
        // The value after the priority is maxVoices, set by position because Varied is not used.
        case Sound::Boost: return {"Boost", 0.35f, 0.0f, {
            {Noise, 400, 5000, 0.75f, 0.7f, 0.0f, 0.15f}, {Reed, 170, 1100, 0.7f, 0.5f, 0.0f, 0.1f}}, kDriving, 1};
        case Sound::Jump: return Varied({"Jump", 0.26f, 0.05f, {
            Wavering({Sine, 210, 520, 0.24f, 1.0f, 0.0f, 0.01f}, 0.04f, 16.0f), {Noise, 1500, 3000, 0.2f, 0.25f, 0.0f, 0.05f}}},
            2, 0.06f, 0.0f, kDriving, 1);
        case Sound::Landing: return Varied({"Landing", 0.42f, 0.06f, {
            {Sine, 110, 45, 0.25f}, {Noise, 900, 150, 0.2f, 0.7f}, {Chime, 330, 300, 0.12f, 0.15f, 0.03f},
            {Chime, 415, 400, 0.1f, 0.1f, 0.07f}}}, 3, 0.08f, 0.0f, kDriving, 1);
        case Sound::Splash: return Varied({"Splash", 0.36f, 0.08f, {
            {Noise, 6000, 900, 0.55f, 1.0f, 0.0f, 0.025f}, {Sine, 220, 90, 0.12f, 0.8f},
            {Sine, 450, 1100, 0.08f, 0.4f, 0.14f}, {Sine, 600, 1500, 0.07f, 0.3f, 0.26f}}}, 2, 0.06f, 0.0f, kDriving, 1);
        // A throat and the hollow of a mouth above it, so that it is heard over the engine's hum.
        case Sound::Groan: return Varied({"Groan", 0.34f, 0.08f, {
            Wavering({Buzz, 150, 100, 1.4f, 1.0f, 0.0f, 0.25f}, 0.035f, 5.0f),
            Wavering({Buzz, 330, 230, 1.3f, 0.6f, 0.06f, 0.25f}, 0.03f, 5.5f),
            Wavering({Sine, 720, 520, 1.2f, 0.3f, 0.1f, 0.3f}, 0.03f, 5.5f),
            {Noise, 900, 500, 1.4f, 0.3f, 0.0f, 0.3f}}}, 4, 0.14f, 0.25f, kAmbient, 3);
        case Sound::Knock: return Varied({"Knock", 0.34f, 0.08f, {
            {Chime, 240, 225, 0.12f, 0.6f}, {Noise, 2500, 600, 0.06f, 0.8f}, {Sine, 150, 90, 0.1f, 0.8f}}},
            3, 0.15f, 0.1f, kDebris, 3);
        // A rising major arpeggio, a step back to the fifth, then a chord of three notes at 0.68
        // s. The chord ends last, so the clip lasts 0.68 + 0.9 = 1.58 s.
        case Sound::Win: return {"Win", 0.6f, 0.0f, {
            Ring(12, 0.0f, 0.3f), Ring(16, 0.12f, 0.3f), Ring(19, 0.24f, 0.3f), Ring(24, 0.36f, 0.35f),
            Ring(19, 0.56f, 0.2f), Ring(24, 0.68f, 0.9f), Ring(16, 0.68f, 0.9f, 0.5f), Ring(0, 0.68f, 0.9f, 0.5f)},
            kInterface};
        // Notes start every 0.24 s but last 0.4 s, so each runs into the next. The last one sags
        // by two semitones.
        case Sound::Lose: return {"Lose", 0.45f, 0.0f, {
            Toot(7, 7, 0.0f, 0.4f), Toot(3, 3, 0.24f, 0.4f), Toot(2, 2, 0.48f, 0.4f), Toot(0, -2, 0.72f, 0.85f)},
            kInterface};
        // Named rather than left to a default, so that a compiler that checks switches over enums
        // can point out a sound with no case.
        case Sound::Engine: case Sound::TyresOnRoad: case Sound::TyresOnGravel: case Sound::TyresInWater:
        case Sound::Whirr: break;
    }
    // clang-format on
    throw std::out_of_range("There is no such sound");
}

// An empty result means that the sound is a one-shot with a recipe. A new loop must be added here,
// or MakeEntry passes it on to RecipeOf, which throws.
std::optional<Loop> LoopOf(Sound sound) {
    switch (sound) {
        case Sound::Engine: return Loop{"Engine", loops::kEngineLength, loops::Engine, kDriving};
        case Sound::TyresOnRoad:
            return Loop{"Tyres on road", loops::kTyresOnRoadLength, loops::TyresOnRoad, kDriving};
        case Sound::TyresOnGravel:
            return Loop{"Tyres on gravel", loops::kTyresOnGravelLength, loops::TyresOnGravel, kDriving};
        case Sound::TyresInWater:
            return Loop{"Tyres in water", loops::kTyresInWaterLength, loops::TyresInWater, kDriving};
        case Sound::Whirr: return Loop{"Whirr", loops::kWhirrLength, loops::Whirr, kWeapon};
        default: return std::nullopt;
    }
}

/// Where each variant's tones lie, as a share of the spread.
constexpr std::array kVariantShifts = {0.0f, -1.0f, 1.0f, -0.5f, 0.5f};

// Both ends move by the same factor, so a glide keeps its interval. Times are untouched, so all
// variants of a sound are equally long.
Tone Shifted(Tone tone, float factor) {
    tone.from *= factor;
    tone.to *= factor;
    return tone;
}

// The clips of one sound, with what varies from playing to playing. There is at least one clip,
// which ClipOf and AnyOf rely on. Loops leave both spreads at 0 and so play at exactly the pitch
// and level asked for.
struct Entry {
    std::vector<engine::AudioClipPtr> clips;
    float pitchSpread = 0.0f;
    float levelSpread = 0.0f;
};

std::shared_ptr<engine::AudioClip> MixedClip(std::shared_ptr<engine::AudioClip> clip, int priority,
                                             int maxVoices) {
    clip->priority = priority;
    clip->maxVoices = maxVoices;
    return clip;
}

Entry MakeEntry(Sound sound) {
    // Without a device a sound is timed but never heard, so it is made only when a device asks.
    if (const auto loop = LoopOf(sound)) {
        // Counts the closed loop, without the overlap that the loop functions add and then fold
        // into the beginning.
        const auto count = static_cast<std::size_t>(loop->seconds * engine::AudioClip::kSampleRate);
        return {{MixedClip(std::make_shared<engine::AudioClip>(loop->name, count, loop->make), loop->priority,
                           1)}};
    }
    const Recipe recipe = RecipeOf(sound);
    Entry entry{.pitchSpread = recipe.pitchSpread, .levelSpread = recipe.levelSpread};
    for (int variant = 0; variant < recipe.variants; ++variant) {
        std::vector<Tone> tones;
        // A spread of 0.06 over three variants gives factors of 1, 0.94 and 1.06. Past five
        // variants the shifts repeat, and only the noise differs.
        const float factor = 1.0f + recipe.variantSpread * kVariantShifts[variant % kVariantShifts.size()];
        for (const Tone& tone : recipe.tones) tones.push_back(Shifted(tone, factor));
        // Synthesise adds one to the seed for each tone, so steps of 101 keep the noise of one
        // variant from turning up in the next, for recipes of up to 101 tones.
        const auto seed = static_cast<std::uint64_t>(variant) * 101u;
        // Holds copies, because it may run long after the recipe and this function's locals are
        // gone.
        const auto make = [tones, peak = recipe.peak, seed] { return Synthesise(tones, peak, seed); };
        const auto clip = std::make_shared<engine::AudioClip>(recipe.name, SampleCount(tones), make);
        entry.clips.push_back(MixedClip(clip, recipe.priority, recipe.maxVoices));
    }
    return entry;
}

// A map, because EntryOf hands out references, and those stay valid while further sounds are
// added.
engine::Static<std::map<Sound, Entry>> entries;
engine::Static<engine::RandomSource> variety;

// The right side is evaluated before the map makes room, so a sound for which MakeEntry throws
// leaves no empty entry behind to be found next time.
const Entry& EntryOf(Sound sound) {
    if (const auto found = entries->find(sound); found != entries->end()) return found->second;
    return (*entries)[sound] = MakeEntry(sound);
}

engine::AudioClipPtr AnyOf(const Entry& entry) {
    return entry.clips[static_cast<std::size_t>(variety->Range(0, static_cast<int>(entry.clips.size())))];
}

// A factor around 1: a spread of 0.08 gives 0.92 to 1.08.
float Pitch(const Entry& entry) {
    return 1.0f + variety->Range(-entry.pitchSpread, entry.pitchSpread);
}

// Varies downwards only, so the volume asked for is the upper limit: a spread of 0.2 gives 80% to
// 100% of it.
float Level(const Entry& entry, float volume) {
    return volume * (1.0f - variety->Range(0.0f, entry.levelSpread));
}

}  // namespace

// The first variant, whose shift is 0, so its tones are just as the recipe has them.
engine::AudioClipPtr ClipOf(Sound sound) {
    return EntryOf(sound).clips.front();
}

engine::AudioClipPtr AnyClipOf(Sound sound) {
    return AnyOf(EntryOf(sound));
}

float VariedPitch(Sound sound) {
    return Pitch(EntryOf(sound));
}

// Loads every clip of every sound ahead of time, loops and variants included, so that none has to
// be synthesised in the middle of play. Without a sound device there is nothing to prepare.
void PrepareSounds() {
    if (!engine::FindService<engine::SoundDevice>()) return;
    // The last sound is included, and each value up to it must have a loop or a recipe, or the
    // exception ends the preparation.
    for (int i = 0; i <= static_cast<int>(kLastSound); ++i) {
        for (const auto& clip : EntryOf(static_cast<Sound>(i)).clips) clip->Load();
    }
}

// Without an audio manager, effects are allowed.
bool EffectsAllowed() {
    const auto manager = AudioManager::Instance;
    return !manager || manager->IsSoundFXEnabled();
}

// The switch is asked first, so a silenced sound neither builds an entry nor draws random numbers.
// The draws for clip, level and pitch are made in no fixed order, as C++ leaves the order of
// arguments open.
void Play(Sound sound, float volume) {
    if (!EffectsAllowed()) return;
    const Entry& entry = EntryOf(sound);
    engine::PlayOnce(AnyOf(entry), Level(entry, volume), Pitch(entry));
}

void Play(Sound sound, float volume, glm::vec3 place, float range) {
    if (!EffectsAllowed()) return;
    const Entry& entry = EntryOf(sound);
    engine::PlayOnce(AnyOf(entry), Level(entry, volume), Pitch(entry), place, range);
}

}  // namespace content
