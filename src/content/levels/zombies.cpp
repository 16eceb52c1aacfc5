#include "content/levels/zombies.h"

#include "content/combat/zombie_template.h"
#include "content/models/zombie_models.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/combat/zombie_ai_controller.h"
#include "game/combat/zombie_flok.h"

namespace content {
namespace {

constexpr float kUsualSpread = 8.0f;
constexpr float kWallClearance = 1.5f;
/// Steps of this share of the width never put two zombies behind one another.
constexpr float kGoldenShare = 0.618f;
/// Degrees by which a waiting zombie may look past the oncoming vehicle.
constexpr float kMostAskew = 35.0f;

void AddGroup(const Thing& thing, const Track& track, engine::SceneObject& parent,
              engine::RandomSource& random) {
    engine::SceneObject& group = parent.AddChild("Zombie group", track.SectionAt(thing.at).centre);
    group.SetActive(false);
    group.Add<ZombieFlokBehaviour>();

    const float width = thing.width > 0.0f ? thing.width : kUsualSpread;
    const float length = thing.length > 0.0f ? thing.length : kUsualSpread;
    const int firstOutfit = random.Range(0, kZombieModelCount);
    for (int i = 0; i < thing.count; ++i) {
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(thing.count) - 0.5f;
        const float across = engine::Repeat(0.5f + static_cast<float>(i) * kGoldenShare, 1.0f) - 0.5f;
        const Track::Section section = track.SectionAt(thing.at + along * length);
        const float room = section.halfWidth - kWallClearance;
        const glm::vec3 place = section.At(engine::Clamp(thing.offset + across * width, -room, room));
        const float heading =
            engine::ToEuler(section.rotation).y + 180.0f + random.Range(-kMostAskew, kMostAskew);

        const engine::SceneObject& zombie =
            ZombieTemplate((firstOutfit + i) % kZombieModelCount)
                .Instantiate(place, engine::AngleAxis(heading, engine::kUp), group.GetTransform());
        // So that a horde does not march in step.
        zombie.GetInChildren<engine::Animator>()->speed = random.Range(0.85f, 1.15f);
    }
}

}  // namespace

void AddZombies(const LevelPlan& plan, const Track& track, engine::Transform& vehicle) {
    LimitWhatZombiesTouch();
    engine::SceneObject& root = engine::CreateObject("Zombies");
    // On the ground, because a zombie leans back to face what is above its feet.
    root.Add<ZombieAIController>()._zombieTarget =
        vehicle.Owner().AddChild("Zombie target", engine::kUp * -0.7f).GetTransform();
    root.Add<ZombieFlokController>();

    engine::RandomSource random(plan.seed);
    for (const Thing& thing : plan.things) {
        if (thing.kind == Thing::Kind::Zombies) AddGroup(thing, track, root, random);
    }
}

}  // namespace content
