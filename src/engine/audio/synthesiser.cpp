#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <dlfcn.h>
#include <fluidsynth.h>
#include <fmt/format.h>

#include "engine/audio/score.h"

namespace engine {
namespace {

constexpr int kDrumChannel = 9;
constexpr int kChannelCount = 16;
constexpr int kControlVolume = 7;
constexpr int kControlReverb = 91;
constexpr int kControlChorus = 93;
constexpr float kTailSeconds = 4.0f;  ///< Of reverb and release past the end, folded back onto the start.
constexpr int kBlock = 256;           ///< Samples rendered at a time between events.

constexpr std::array kSoundFonts = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

/// The synthesiser library, opened when music is first made, so that a game that makes none never loads it.
struct FluidSynth {
    decltype(&::new_fluid_settings) newSettings = nullptr;
    decltype(&::delete_fluid_settings) deleteSettings = nullptr;
    decltype(&::fluid_settings_setnum) setNumber = nullptr;
    decltype(&::fluid_settings_setint) setInt = nullptr;
    decltype(&::new_fluid_synth) newSynth = nullptr;
    decltype(&::delete_fluid_synth) deleteSynth = nullptr;
    decltype(&::fluid_synth_sfload) loadSoundFont = nullptr;
    decltype(&::fluid_synth_program_change) programChange = nullptr;
    decltype(&::fluid_synth_cc) control = nullptr;
    decltype(&::fluid_synth_noteon) noteOn = nullptr;
    decltype(&::fluid_synth_noteoff) noteOff = nullptr;
    decltype(&::fluid_synth_write_float) writeFloat = nullptr;
    decltype(&::fluid_set_log_function) setLogFunction = nullptr;

    bool Open() {
        void* const library = dlopen("libfluidsynth.so.3", RTLD_LAZY | RTLD_LOCAL);
        if (!library) return false;
        const auto find = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        const bool found =
            find(newSettings, "new_fluid_settings") && find(deleteSettings, "delete_fluid_settings") &&
            find(setNumber, "fluid_settings_setnum") && find(setInt, "fluid_settings_setint") &&
            find(newSynth, "new_fluid_synth") && find(deleteSynth, "delete_fluid_synth") &&
            find(loadSoundFont, "fluid_synth_sfload") && find(programChange, "fluid_synth_program_change") &&
            find(control, "fluid_synth_cc") && find(noteOn, "fluid_synth_noteon") &&
            find(noteOff, "fluid_synth_noteoff") && find(writeFloat, "fluid_synth_write_float") &&
            find(setLogFunction, "fluid_set_log_function");
        if (!found) return false;
        // Its messages go to the console otherwise; a missing sound is told by our own log.
        for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            setLogFunction(level, nullptr, nullptr);
        return true;
    }
};

/// Null on a machine without the library. Stays open for the rest of the process.
const FluidSynth* Library() {
    static const FluidSynth* const library = [] {
        static FluidSynth opened;
        return opened.Open() ? &opened : nullptr;
    }();
    return library;
}

const char* FindSoundFont() {
    for (const char* path : kSoundFonts) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return nullptr;
}

struct Event {
    std::size_t sample;
    int channel;
    int key;
    int velocity;  ///< 0 ends the note.
};

std::size_t SampleAt(float beat, const Score& score) {
    return static_cast<std::size_t>(std::lround(beat * 60.0 / score.beatsPerMinute * AudioClip::kSampleRate));
}

/// Each part on a channel of its own, the drums on the General MIDI drum channel.
std::vector<int> Channels(const Score& score) {
    std::vector<int> channels;
    int next = 0;
    for (const ScorePart& part : score.parts) {
        if (part.drums) {
            channels.push_back(kDrumChannel);
            continue;
        }
        if (next == kDrumChannel) ++next;
        if (next >= kChannelCount)
            throw std::length_error("A score has more parts than the synthesiser channels");
        channels.push_back(next++);
    }
    return channels;
}

std::vector<Event> EventsOf(const Score& score, const std::vector<int>& channels) {
    std::vector<Event> events;
    for (std::size_t i = 0; i < score.parts.size(); ++i) {
        for (const ScoreNote& note : score.parts[i].notes) {
            const int velocity = std::clamp(note.velocity, 1, 127);
            events.push_back({SampleAt(note.beat, score), channels[i], note.key, velocity});
            events.push_back({SampleAt(note.beat + note.beats, score), channels[i], note.key, 0});
        }
    }
    // A note that ends where the next of the same key starts is let go first.
    std::ranges::stable_sort(events, [](const Event& a, const Event& b) {
        return a.sample != b.sample ? a.sample < b.sample : a.velocity < b.velocity;
    });
    return events;
}

class Synth {
public:
    Synth(const FluidSynth& library, const char* soundFont, float gain) : library(library) {
        settings = library.newSettings();
        library.setNumber(settings, "synth.sample-rate", AudioClip::kSampleRate);
        library.setNumber(settings, "synth.gain", gain);
        library.setInt(settings, "synth.polyphony", 128);
        library.setInt(settings, "synth.cpu-cores", 1);
        synth = library.newSynth(settings);
        if (!synth || library.loadSoundFont(synth, soundFont, 1) == FLUID_FAILED)
            throw std::runtime_error(fmt::format("the sound font {} could not be read", soundFont));
    }
    ~Synth() {
        if (synth) library.deleteSynth(synth);
        library.deleteSettings(settings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    void SetUp(const ScorePart& part, int channel) {
        if (!part.drums) library.programChange(synth, channel, part.program);
        library.control(synth, channel, kControlVolume, std::clamp(part.volume, 0, 127));
        library.control(synth, channel, kControlReverb, std::clamp(part.reverb, 0, 127));
        library.control(synth, channel, kControlChorus, 0);
    }

    void Send(const Event& event) {
        if (event.velocity > 0) {
            library.noteOn(synth, event.channel, event.key, event.velocity);
        } else {
            library.noteOff(synth, event.channel, event.key);
        }
    }

    /// Plays on for `count` samples, and hands each to `take`, both sides mixed into one.
    template <class Take>
    void Write(std::size_t count, Take&& take) {
        std::array<float, kBlock> left{};
        std::array<float, kBlock> right{};
        for (std::size_t done = 0; done < count; done += kBlock) {
            const std::size_t block = std::min<std::size_t>(kBlock, count - done);
            library.writeFloat(synth, static_cast<int>(block), left.data(), 0, 1, right.data(), 0, 1);
            for (std::size_t i = 0; i < block; ++i) take(0.5f * (left[i] + right[i]));
        }
    }

private:
    const FluidSynth& library;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
};

constexpr float kKnee = 0.6f;      ///< Samples below this are left as they are.
constexpr float kCeiling = 0.89f;  ///< About -1 dBFS, which nothing exceeds.

/// Rounds off the tops of the loudest drum hits, so that the music can be loud without clipping.
float Soften(float sample) {
    const float size = std::abs(sample);
    if (size <= kKnee) return sample;
    return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh((size - kKnee) / (kCeiling - kKnee)), sample);
}

std::int16_t Compact(float sample) {
    return static_cast<std::int16_t>(std::lround(Soften(sample) * 32767.0f));
}

}  // namespace

AudioClip::CompactSamples RenderScore(const Score& score) {
    const std::size_t count = SampleAt(score.beats, score);
    AudioClip::CompactSamples samples(count);
    const FluidSynth* const library = Library();
    const char* const soundFont = FindSoundFont();
    if (!library) throw std::runtime_error("there is no FluidSynth");
    if (!soundFont) throw std::runtime_error("there is no General MIDI sound font");

    Synth synth(*library, soundFont, score.gain);
    const std::vector<int> channels = Channels(score);
    for (std::size_t i = 0; i < score.parts.size(); ++i) synth.SetUp(score.parts[i], channels[i]);
    const std::vector<Event> events = EventsOf(score, channels);

    // What rings on past the end is added to the start, so that the loop joins without a seam. The start is
    // kept in full until then, the rest goes straight into the compact samples.
    const std::size_t tail = std::min(count, static_cast<std::size_t>(kTailSeconds * AudioClip::kSampleRate));
    std::vector<float> start(tail);
    std::size_t written = 0;
    const auto take = [&](float sample) {
        if (written < tail) {
            start[written] = sample;
        } else if (written < count) {
            samples[written] = Compact(sample);
        } else {
            start[written - count] += sample;
        }
        ++written;
    };
    const std::size_t end = count + tail;
    auto next = events.begin();
    while (written < end) {
        while (next != events.end() && next->sample <= written) synth.Send(*next++);
        const std::size_t until = next == events.end() ? end : std::min(next->sample, end);
        synth.Write(until - written, take);
    }
    std::ranges::transform(start, samples.begin(), Compact);
    return samples;
}

AudioClipPtr MakeMusic(std::string name, Score score, int priority) {
    const std::size_t count = SampleAt(score.beats, score);
    auto clip = std::make_shared<AudioClip>(
        std::move(name), count, [score = std::move(score)] { return RenderScore(score); },
        AudioClip::InBackground{});
    clip->priority = priority;
    return clip;
}

}  // namespace engine
