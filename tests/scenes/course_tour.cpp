/*
 * Sends a camera down the bare course of one level for ever. The builder hands the course's path
 * to a component, which works out its place from the clock alone on each frame and keeps no state
 * of its own.
 */
#include "scenes/course_tour.h"

#include "content/levels/course.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/path/scene_path.h"
#include "engine/scene/scene_object.h"

namespace test {
namespace {

class Tourist : public engine::Component {
public:
    engine::Ref<engine::ScenePath> path;

protected:
    void OnFrame() override {
        // The distance wraps at the path's end: on a path of 500 units, 10 seconds give 600, hence
        // 100.
        const float distance = engine::Repeat(60.0f * engine::time::Now(), path->Length());
        const glm::vec3 point = path->PointAt(distance);
        const glm::vec3 ahead = path->DirectionAt(distance);
        GetTransform().SetPosition(point - ahead * 12.0f + engine::kUp * 8.0f);
        GetTransform().LookAt(point + ahead * 14.0f);
    }
};

}  // namespace

void BuildCourseTour(int level) {
    const content::LevelPlan plan = content::LoadLevelPlans(engine::AssetFolder()).at(level - 1);
    engine::SceneObject& camera = engine::CreateObject("Camera");
    camera.Add<engine::Camera>().fieldOfView = 65.0f;
    camera.Add<Tourist>().path = content::BuildCourse(plan, content::Track(plan));
}

}  // namespace test
