#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// One playing of a clip.
struct Voice {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    double position = 0.0;  ///< Seconds into the clip.
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

/// Where sound goes. An engine is heard when it is given one as a service, and is silent otherwise. There is
/// one at a time.
class SoundDevice {
public:
    enum class Output {
        Speakers,  ///< Opened in the background. Until then, or on a machine without any, nothing is heard.
        Memory,    ///< Heard only through `Render`.
    };

    explicit SoundDevice(Output output = Output::Speakers);
    ~SoundDevice();

    /// False when the device is not open, has no channel free, or the clip is still being made.
    bool Start(const Voice& voice);
    /// Passes on a change of gain, pitch or looping.
    void Update(const Voice& voice);
    void Stop(std::uint64_t voiceId);

    /// False once it is known that nothing will be heard, as the speakers could not be opened; true while
    /// they are being opened.
    bool CanBeHeard();

    /// Mixes the next seconds of a `Memory` device, at the sample rate of clips.
    AudioClip::Samples Render(float seconds);

private:
    struct Backend;

    std::unique_ptr<Backend> backend;
};

}  // namespace engine
