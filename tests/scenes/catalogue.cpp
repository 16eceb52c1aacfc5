#include "scenes/catalogue.h"

#include <vector>

namespace test {

std::span<const ShowcaseScene> ShowcaseScenes() {
    static const std::vector<ShowcaseScene> scenes = {
        // The first is the one that the showcase opens when it is given no name.
    };
    return scenes;
}

engine::EngineSettings SingleScene(std::function<void()> build) {
    engine::EngineSettings settings;
    settings.project.buildList = {{"Scene", std::move(build)}};
    return settings;
}

}  // namespace test
