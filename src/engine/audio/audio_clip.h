#pragma once

#include <functional>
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

    AudioClip(std::string name, Samples samples);
    /// `make` runs once, when the samples or their length are first needed.
    AudioClip(std::string name, std::function<Samples()> make);
    /// `make` runs once, when the samples are first needed, and gives `count` of them. Without a device
    /// nothing asks for them, so they are never made.
    AudioClip(std::string name, std::size_t count, std::function<Samples()> make);

    /// How the mixer treats its playings when too many sounds play at once. Of two, the lower priority is
    /// stopped first, and of equal ones the quieter. At most `maxVoices` playings of clips of this name are
    /// heard at once (0: no limit of their own), the quietest giving way, so that a volley is no louder than
    /// a few shots. Variants of one sound share a name.
    int priority = 0;
    int maxVoices = 0;

    const std::string& Name() const { return name; }
    /// Seconds, at a pitch of 1.
    float Length() const;

    /// Makes the samples now, if that is still to be done.
    const Samples& Load() const;
    /// The loudest sample, from 0 to 1. Makes the samples.
    float Peak() const;
    /// The loudest sample from this many seconds into the clip to its end, to within a hundredth of a second
    /// before. Makes the samples.
    float PeakFrom(double seconds) const;

private:
    std::string name;
    mutable std::function<Samples()> make;
    mutable Samples samples;
    /// For each hundredth of a second, the loudest sample from its beginning to the end.
    mutable std::vector<float> peaksToEnd;
    std::optional<std::size_t> count;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
