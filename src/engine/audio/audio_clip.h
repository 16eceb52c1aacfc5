#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One channel of sound, with samples between -1 and 1.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    using Samples = std::vector<float>;
    /// Samples of 16 bits, for long clips such as music, which would take twice the memory as `Samples`.
    using CompactSamples = std::vector<std::int16_t>;

    /// Marks the constructor of a clip that is made on a thread of its own.
    struct InBackground {};

    AudioClip(std::string name, Samples samples);
    /// `make` runs once, when the samples or their length are first needed.
    AudioClip(std::string name, std::function<Samples()> make);
    /// `make` runs once, when the samples are first needed, and gives `count` of them. Without a device
    /// nothing asks for them, so they are never made.
    AudioClip(std::string name, std::size_t count, std::function<Samples()> make);
    /// `make` gives `count` samples, on a thread of its own, once `IsReady` is first asked. Clips made so
    /// take turns, in the order in which they were asked for, and a device plays one only once it is ready.
    /// The device takes the samples over, so that they are held once.
    AudioClip(std::string name, std::size_t count, std::function<CompactSamples()> make, InBackground);
    ~AudioClip();

    const std::string& Name() const { return name; }
    /// Seconds, at a pitch of 1.
    float Length() const;

    /// Makes the samples now, if that is still to be done. Empty for a clip made in the background.
    const Samples& Load() const;

    bool IsMadeInBackground() const { return bool(makeCompact); }
    /// Whether the samples can be had without waiting; for a clip made in the background, starts making them.
    bool IsReady() const;
    /// The samples of a clip made in the background, once it is ready, handed over: they are made again if
    /// they are asked for once more.
    CompactSamples TakeCompactSamples() const;

private:
    std::string name;
    mutable std::function<Samples()> make;
    mutable Samples samples;
    std::optional<std::size_t> count;

    std::function<CompactSamples()> makeCompact;
    mutable std::future<CompactSamples> making;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
