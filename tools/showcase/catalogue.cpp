/*
 * Holds the table that ties each scene name to the function giving its engine settings. A caller
 * gets the whole table as a span, lists the names or finds a row, and calls that row's function,
 * so choosing one scene does not build the settings of the others. Row order matters, both for the
 * default scene and for the printed list. Names should stay unique, since a search from the front
 * would never reach the second of two equal ones.
 */
#include "catalogue.h"

#include <vector>

#include "scenes/course_tour.h"
#include "scenes/decal_scenes.h"
#include "scenes/flow_scenes.h"
#include "scenes/framework_scenes.h"
#include "scenes/garage_scenes.h"
#include "scenes/interface_scenes.h"
#include "scenes/joyride.h"
#include "scenes/mesh_and_path_scenes.h"
#include "scenes/model_scenes.h"
#include "scenes/painting_scenes.h"
#include "scenes/render_scenes.h"
#include "scenes/shooting_range.h"
#include "scenes/single_scene.h"
#include "scenes/video/reward_scenes.h"
#include "scenes/village_scenes.h"

namespace test {

// Scenes that need arguments are wrapped in lambdas. These must capture nothing, or they would not
// convert to the plain function pointer in ShowcaseScene; that is why the course numbers and
// joyride choices are written inside the bodies.
std::span<const ShowcaseScene> ShowcaseScenes() {
    // Built on the first call and kept until the program ends, so callers may hold on to the span,
    // or to a reference to one row.
    static const std::vector<ShowcaseScene> scenes = {
        // The first is the one that the showcase opens when it is given no name.
        {"shapes", ShapesScene},
        {"wood", WoodScene},
        {"interface", InterfaceKitScene},
        {"splash", SplashScene},
        {"stuck", StuckScene},
        {"dead-end", DeadEndScene},
        {"success", SuccessScene},
        {"failure", FailureScene},
        {"ad", AdScene},
        {"framework-flow", FrameworkFlowScene},
        {"ab-panel", ABPanelScene},
        {"consent", ConsentScene},
        {"coins", CoinsScene},
        {"welcome-back", WelcomeBackScene},
        {"boosters", BoostersScene},
        {"demo-ad", DemoAdScene},
        {"decals", [] { return SingleScene(BuildDecals); }},
        {"characters", [] { return SingleScene(BuildCharacters); }},
        {"agents", [] { return SingleScene(BuildAgents); }},
        {"cockpits", CockpitsScene},
        {"parts", PartsScene},
        {"workshop", WorkshopScene},
        {"zombies", ZombiesScene},
        {"shooting-range", ShootingRangeScene},
        {"furniture", FurnitureScene},
        {"meadow", MeadowScene},
        {"canyon", CanyonScene},
        {"town", TownScene},
        {"spray", SprayScene},
        {"easel", EaselScene},
        {"colouring", ColouringScene},
        {"dents", DentsScene},
        {"path", PathScene},
        {"garage", GarageScene},
        {"large-vehicle", LargeVehicleScene},
        {"dragging", DraggingScene},
        {"cockpit-offer", CockpitOfferScene},
        {"joyride", [] { return JoyrideScene(JoyrideCar::OG, JoyrideCamera::V3); }},
        {"joyride-sliding", [] { return JoyrideScene(JoyrideCar::OG, JoyrideCamera::V2); }},
        {"joyride-group", [] { return JoyrideScene(JoyrideCar::Experimental, JoyrideCamera::V4); }},
        {"joyride-ahead", [] { return JoyrideScene(JoyrideCar::Custom, JoyrideCamera::V5); }},
        {"meadow-course", [] { return SingleScene([] { BuildCourseTour(8); }); }},
        {"canyon-course", [] { return SingleScene([] { BuildCourseTour(5); }); }},
        {"town-course", [] { return SingleScene([] { BuildCourseTour(11); }); }},
    };
    return scenes;
}

}  // namespace test
