/*
 * Assembles a level's surroundings from its plan and track, all under one course object except the
 * daylight, and returns the component that holds the centre line.
 */
#include "content/levels/course.h"

#include "content/levels/road.h"
#include "content/levels/scenery.h"
#include "engine/path/scene_path.h"
#include "engine/scene/scene_object.h"

namespace content {

engine::ScenePath& BuildCourse(const LevelPlan& plan, const Track& track) {
    const LandscapeStyle& style = StyleOf(plan.landscape);
    AddDaylight(plan.landscape);

    engine::SceneObject& course = engine::CreateObject("Course");
    AddRoadSurface(course, track, style);
    AddRoadColliders(course, track);
    // Made before the scenery, which takes it as an argument. It is a local, so it is gone when
    // this function returns.
    const Terrain terrain(track, style, plan.seed);
    terrain.AddTo(course);
    AddScenery(course, plan, track, terrain);
    return course.Add<engine::ScenePath>(
        [&](engine::ScenePath& centreLine) { centreLine.path = track.Path(); });
}

}  // namespace content
