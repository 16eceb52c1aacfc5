#include "engine/video/video_player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/video/backend/video_decoder.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    decoder.reset();
    elapsed = 0.0;
    state = State::Playing;
    Advance();
}

void VideoPlayer::OnFrame() {
    if (!IsPlaying()) return;
    elapsed += time::UnscaledDelta();
    Advance();
}

void VideoPlayer::Open() {
    decoder = std::make_unique<VideoDecoder>(clip);
    picture = std::make_shared<Texture>(decoder->Size().x, decoder->Size().y, colors::kBlack);
    if (screen) screen->sprite = std::make_shared<Sprite>(picture);
}

void VideoPlayer::Advance() {
    try {
        if (!decoder) Open();
        if (decoder->AdvanceTo(elapsed)) decoder->CopyPicture(*picture);
        if (decoder->IsOverAt(elapsed)) Finish(State::Ended);
    } catch (const std::exception& error) {
        log::Error("The video \"{}\" does not play: {}", clip.string(), error.what());
        Finish(State::Failed);
    }
}

void VideoPlayer::Finish(State outcome) {
    decoder.reset();
    state = outcome;
}

}  // namespace engine
