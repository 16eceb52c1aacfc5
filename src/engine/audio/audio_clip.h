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
    /// `make` gives `count` samples, on a thread of its own, once `Prepare` or `IsReady` is first asked.
    /// Clips made so take turns, one at a time, in the order in which they were asked for; but while one that
    /// is made waits for a device to take it, only those that `IsReady` has asked for are made, so that at
    /// most one is held that nothing has played. A device plays one only once it is ready, and takes the
    /// samples over, so that they are held once.
    AudioClip(std::string name, std::size_t count, std::function<CompactSamples()> make, InBackground);
    ~AudioClip();

    /// How the mixer treats its playings when too many sounds play at once. Of two, the lower priority is
    /// stopped first, and of equal ones the quieter. At most `maxVoices` playings of clips of this name are
    /// heard at once (0: no limit of their own), the quietest giving way, so that a volley is no louder than
    /// a few shots. Variants of one sound share a name.
    int priority = 0;
    int maxVoices = 0;

    const std::string& Name() const { return name; }
    /// Seconds, at a pitch of 1.
    float Length() const;

    /// Makes the samples now, if that is still to be done. Empty for a clip made in the background.
    const Samples& Load() const;
    /// The loudest sample, from 0 to 1. Makes the samples; a clip made in the background is taken as silent
    /// until a device has taken its samples over, as it cannot be heard before.
    float Peak() const;
    /// The loudest sample from this many seconds into the clip to its end, to within a hundredth of a second
    /// before. Makes the samples, as `Peak` does.
    float PeakFrom(double seconds) const;

    bool IsMadeInBackground() const { return bool(makeCompact); }
    /// For a clip made in the background, starts making it, in its turn after those that are wanted now.
    void Prepare() const;

    /// A clip's place among those made in the background; only the clip's own code looks inside.
    struct Turn;
    /// Whether the samples can be had without waiting; for a clip made in the background, starts making them.
    /// Once they have been handed over, the clip stays ready.
    bool IsReady() const;
    /// The samples of a clip made in the background, once it is ready, handed over. A second device that asks
    /// for them has them made again, on its own thread.
    CompactSamples TakeCompactSamples() const;

private:
    std::string name;
    mutable std::function<Samples()> make;
    mutable Samples samples;
    /// For each hundredth of a second, the loudest sample from its beginning to the end.
    mutable std::vector<float> peaksToEnd;
    std::optional<std::size_t> count;

    /// What the thread of a clip made in the background gives: its peaks are found there too.
    struct Made {
        CompactSamples samples;
        std::vector<float> peaksToEnd;
    };
    static Made MakeWithPeaks(const std::function<CompactSamples()>& make);
    static std::future<Made> MakeInTurn(std::function<CompactSamples()> make, std::shared_ptr<Turn> turn);
    Made Take(Made made) const;

    std::function<CompactSamples()> makeCompact;
    std::shared_ptr<Turn> turn;
    mutable std::future<Made> making;
    mutable bool isHandedOver = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
