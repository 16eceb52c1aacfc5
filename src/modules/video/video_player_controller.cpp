#include "modules/video/video_player_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"

namespace {

constexpr float kLeastPlayingTime = 2.5f;

}  // namespace

engine::Routine VideoPlayerController::PlayToTheEnd() {
    const auto player = Owner().Get<engine::VideoPlayer>();
    player->Play();
    co_await engine::Seconds(kLeastPlayingTime);
    while (player->IsPlaying()) co_await engine::EndOfFrame();
    OnVideoEnd.Raise();
}
