/*
 * Picks a level's lesson by its number and creates it on an object of its own, together with its
 * hints. The wheel lesson also gets two ring hints and a trigger across the road at each dead end
 * in the plan, which reports back to the lesson.
 */
#include "content/lessons/lessons.h"

#include "content/layers.h"
#include "content/lessons/hints.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/tutorials/first_lessons.h"
#include "game/tutorials/wheel_lesson.h"
#include "modules/props/car_environment_trigger.h"

namespace content {
namespace {

constexpr float kDeadEndHeight = 20.0f;
constexpr float kDeadEndLength = 4.0f;

template <class Lesson>
Lesson& CreateLesson() {
    auto& lesson = engine::CreateObject("Lesson").Add<Lesson>();
    AddHints(lesson);
    return lesson;
}

void AddDeadEnd(float at, const Track& track, Tutorial_Level4& lesson) {
    const Track::Section section = track.SectionAt(at);
    engine::SceneObject& deadEnd = engine::CreateObject("Dead end");
    deadEnd.GetTransform().SetPose(section.centre, section.rotation);
    deadEnd.SetLayer(layers::kTriggers);

    auto& zone = deadEnd.Add<engine::BoxCollider>();
    zone.SetTrigger(true);
    // Spans the road from edge to edge: a half width of 5 would give a zone 10 wide. It is turned
    // with the section, so it also lies square across a bend.
    zone.SetSize({2.0f * section.halfWidth, kDeadEndHeight, kDeadEndLength});

    auto& trigger = deadEnd.Add<CarEnvironmentTrigger>();
    // Limited to the vehicle's parts, so that a zombie or debris does not count as reaching the
    // dead end.
    trigger.triggerLayerMask = engine::LayerMask::Of({layers::kParts});
    trigger.onTriggerEnter.Bind(&lesson, &Tutorial_Level4::OnDeadEndReached);
}

void AddWheelLesson(const LevelPlan& plan, const Track& track) {
    auto& lesson = CreateLesson<Tutorial_Level4>();
    lesson.rings = {AddRingHint(lesson.Owner()), AddRingHint(lesson.Owner())};
    for (const Thing& thing : plan.things) {
        if (thing.kind == Thing::Kind::DeadEnd) AddDeadEnd(thing.at, track, lesson);
    }
}

}  // namespace

void AddLesson(int number, const LevelPlan& plan, const Track& track) {
    switch (number) {
        case 1: CreateLesson<Tutorial_Level1>(); break;
        case 2: CreateLesson<Tutorial_Level2>(); break;
        case 3: CreateLesson<Tutorial_Level3>(); break;
        case 4: AddWheelLesson(plan, track); break;
        case 7: CreateLesson<Tutorial_Level7>(); break;
        // Levels without a lesson, such as 5 and 6, end up here and get no object at all.
        default: break;
    }
}

}  // namespace content
