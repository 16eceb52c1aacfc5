/*
 * Assembles the engine's project, with its start hooks, resources, layers and scenes, and
 * separately a set of services. The start hooks and scene builders are stored as functions and not
 * called here, while the part catalogue and level plans are loaded at once from the asset folder.
 */
#include "content/project.h"

#include "content/garage/part_catalogue.h"
#include "content/layers.h"
#include "content/levels/level_plan.h"
#include "content/scenes/boot_scene.h"
#include "content/scenes/level_scene.h"
#include "content/startup/house_ad_look.h"
#include "content/startup/start_templates.h"
#include "engine/engine.h"
#include "engine/services/local_analytics.h"
#include "foundation/scheduling/batched_update.h"
#include "foundation/scheduling/central_delay.h"
#include "modules/camera/virtual_camera_container.h"
#include "modules/lifecycle/game_manager.h"
#include "sdk/startup/vantor.h"

namespace content {

engine::Project MakeProject() {
    engine::Project project;
    project.version = RATTLETRAP_VERSION;

    project.startHooks = {
        &BatchedUpdate::CreateSingletonReference, &CentralDelay::CreateSingletonReference,
        &Shared::GameManager::OnGameStart,        &VantorSDK::Vantor::InitialLoad,
        &VirtualCameraContainer::OnGameStart,
    };

    project.resources.emplace(Shared::GameManager::kTemplateName, GameManagerTemplate());
    project.resources.emplace(VantorSDK::Vantor::kTemplateName, SdkTemplate());
    project.resources.emplace(VirtualCameraContainer::kTemplateName, VirtualCameraContainerTemplate());
    project.resources.emplace(PartCatalogue::kResourceName, LoadPartCatalogue(engine::DefaultAssetFolder()));

    for (const auto& [name, layer] : layers::kNames) project.layers.emplace(name, layer);

    // Must go in first: a level's number is the list's size just before it is added, so with the
    // boot scene at 0 the first plan gets 1.
    project.buildList.push_back({kBootSceneName, &BuildBootScene});
    const std::vector<LevelPlan> plans = LoadLevelPlans(engine::DefaultAssetFolder());
    // Shared, so that the level scenes use one list of all the levels' landscapes, which stays
    // alive after this function returns.
    const auto settings = std::make_shared<std::vector<Landscape>>();
    for (const LevelPlan& plan : plans) settings->push_back(plan.landscape);
    for (const LevelPlan& plan : plans) {
        const int number = static_cast<int>(project.buildList.size());
        // `[=]` copies the number, the plan and the shared pointer; a reference to `plan` would
        // dangle once `plans` is gone.
        project.buildList.push_back(
            {LevelSceneName(number), [=] { BuildLevelScene(number, plan, *settings); }});
    }
    return project;
}

engine::Services MakeLocalServices() {
    engine::Services services;
    services.Provide<engine::AdService>(std::make_shared<engine::HouseAds>(HouseAdLook()));
    services.Provide<engine::AnalyticsService>(std::make_shared<engine::LocalAnalytics>());
    services.Provide<engine::SocialService>(std::make_shared<engine::LocalSocial>());
    return services;
}

}  // namespace content
