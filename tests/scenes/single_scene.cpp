/*
 * Puts one build function, named "Scene", into otherwise default engine settings.
 */
#include "scenes/single_scene.h"

namespace test {

engine::EngineSettings SingleScene(std::function<void()> build) {
    engine::EngineSettings settings;
    settings.project.buildList = {{"Scene", std::move(build)}};
    return settings;
}

}  // namespace test
