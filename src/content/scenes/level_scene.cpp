#include "content/scenes/level_scene.h"

#include <fmt/format.h>

#include "content/hud/level_hud.h"
#include "content/levels/course.h"
#include "content/levels/props.h"
#include "engine/camera/camera.h"

namespace content {

std::string LevelSceneName(int number) {
    return fmt::format("Level {}", number);
}

void BuildLevelScene(int /*number*/, const LevelPlan& plan) {
    const Track track(plan);
    BuildCourse(plan, track);
    AddProps(plan, track);
    auto& camera = engine::CreateObject("Camera").Add<engine::Camera>();
    AddLevelHud(camera);
}

}  // namespace content
