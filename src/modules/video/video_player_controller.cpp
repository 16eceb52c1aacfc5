/*
 * Runs playback as one routine, in which a fixed wait precedes the per-frame polling, so a player
 * slow to start is not taken for finished.
 */
#include "modules/video/video_player_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"

namespace {

constexpr float kLeastPlayingTime = 2.5f;

}  // namespace

engine::Routine VideoPlayerController::PlayToTheEnd() {
    m_VideoPlayerReference = Owner().Get<engine::VideoPlayer>();
    m_VideoPlayerReference->Play();
    co_await engine::Seconds(kLeastPlayingTime);
    while (m_VideoPlayerReference->IsPlaying()) co_await engine::EndOfFrame();
    OnVideoEnd.Raise();
}
