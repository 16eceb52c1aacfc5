#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Image;
class Texture;
class VideoDecoder;

/// Plays the pictures of a video file, on unscaled time and without its sound.
class VideoPlayer final : public Component {
public:
    enum class State {
        Stopped,
        Playing,
        Ended,   ///< The whole clip has been shown.
        Failed,  ///< The clip could not be opened or broke off. An error in the log says why.
    };

    VideoPlayer();
    ~VideoPlayer() override;

    std::filesystem::path clip;
    Ref<Image> screen;  ///< Given the picture as its sprite; optional.

    /// Starts the clip from its beginning.
    void Play();
    /// Leaves the picture standing. Disabling the player stops it too.
    void Stop() { Finish(State::Stopped); }

    State GetState() const { return state; }
    bool IsPlaying() const { return state == State::Playing; }
    /// Seconds into the clip.
    double Time() const { return elapsed; }

protected:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    void Open();
    void Advance();
    void Finish(State outcome);

    State state = State::Stopped;
    double elapsed = 0.0;
    std::unique_ptr<VideoDecoder> decoder;
    std::shared_ptr<Texture> picture;
};

}  // namespace engine
