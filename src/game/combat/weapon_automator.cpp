/*
 * Runs a turret that picks a zombie, turns toward it and fires a timed burst. EnemySeekingRoutine
 * waits for the race, then repeats FindTarget followed by Engage or LookAround until the weapon is
 * knocked off. These steps share target, which FindTarget replaces, and shotAtTargets, which keeps
 * a zombie from being picked again while a bullet is on its way to it.
 */
#include "game/combat/weapon_automator.h"

#include <sstream>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/helpers/handy.h"
#include "foundation/helpers/string_extender.h"
#include "foundation/pools/pool.h"
#include "foundation/scheduling/centralizer.h"
#include "game/combat/bullet_automator.h"
#include "game/combat/zombie_behaviour.h"
#include "game/race/car_controller.h"
#include "game/vehicle/weapon.h"

namespace {

/// Degrees to either side that an idle turret turns at a time.
constexpr float kIdleSway = 60.0f;

// Splits at commas, so 0,0.3,0.8 gives three shot times. An empty pattern gives none, and the
// burst then fires nothing.
std::vector<float> ParseFirePattern(const std::string& pattern) {
    std::vector<float> times;
    std::istringstream pieces(pattern);
    for (std::string piece; std::getline(pieces, piece, ',');)
        times.push_back(engine::ParseFloat(piece).value());
    return times;
}

}  // namespace

glm::vec3 WeaponAutomator::TargetLocalLookDirection() const {
    const glm::vec3 local = GetTransform().Parent()->PointToLocal(target->GetTransform().Position());
    // Measured in the parent's space, like the local rotation it is compared with, so the turret
    // needs a parent.
    return engine::Normalized(engine::Flattened(local - GetTransform().LocalPosition()));
}

bool WeaponAutomator::IsFacingTarget() const {
    const glm::vec3 forward = GetTransform().LocalRotation() * engine::kForward;
    return engine::Angle(TargetLocalLookDirection(), forward) <= ANGLE_THRESHOLD;
}

void WeaponAutomator::FindTarget() {
    const glm::vec3 carForward = CarController::Instance->GetTransform().Forward();
    target = {};
    // Serves as both reach and best so far: with range 20 and zombies at 15, 18 and 9, it takes
    // 15, skips 18 and ends with 9.
    float nearest = range;
    for (const auto& zombie : *_listOfZombies) {
        if (!zombie || !zombie->Owner().IsActive() || std::ranges::count(shotAtTargets, zombie) > 0) continue;
        const glm::vec3 fromZombie = GetTransform().Position() - zombie->GetTransform().Position();
        // The vector points from zombie to turret, so a positive product means behind: 3 units
        // straight behind give 3, 3 ahead give -3.
        if (glm::dot(fromZombie, carForward) > ENEMY_BEHIND_RANGE_CUTOFF) continue;

        const float distance = glm::length(fromZombie);
        if (distance < ENEMY_TOO_CLOSE_CUTOFF || distance > nearest) continue;
        nearest = distance;
        target = zombie;
    }
}

void WeaponAutomator::Fire() {
    // Marked before the next search, so the following shot of the burst goes to another zombie.
    shotAtTargets.push_back(target);
    const glm::vec3 position = firingPoint->Position();
    const glm::quat rotation = firingPoint->Rotation();
    const engine::Ref flash = TROV::Pool::Instantiate(muzzleFlash, position, rotation, firingPoint);
    const auto forget = [this](engine::Ref<ZombieBehaviour> zombie) { std::erase(shotAtTargets, zombie); };
    // Init reads the turret's current target, so this must run before FindTarget replaces it.
    TROV::Pool::Instantiate(bullet, position, rotation).Get<BulletAutomator>()->Init(*this, {this, forget});
    BehaviourExtender::Add_DelayedAct(
        this, [flash] { TROV::Pool::Destroy(flash); }, kEffectSeconds);
}

void WeaponAutomator::OnFirstFrame() {
    shotAtTargets.clear();
    firePatternF = ParseFirePattern(firePattern);
    weapon = Owner().Get<Weapon>();
    // Ends a burst or turn midway, where the loop's own check would wait for the pass to finish.
    weapon->OnPartKnockedOffEvent.Add(this, [this] { StopAllRoutines(); });
    if (const auto registry = ZombieAIController::Current()) {
        registry->OnUpdateSpawnedZombies.Add(this, &WeaponAutomator::OnPassSpawnedZombieList);
    }
}

engine::Routine WeaponAutomator::EnemySeekingRoutine() {
    engine::Until racing(
        [this] { return weapon && CarController::Instance && CarController::Instance->CarStarted(); });
    co_await racing;
    while (!weapon->isKnockedOff) {
        if (enableLog) StringExtender::Debug("routine running " + Owner().name, engine::colors::kYellow);
        FindTarget();
        engine::Routine pass = HasTarget() ? Engage() : LookAround();
        co_await pass;
        // Gives up the frame even after a pass that had nothing to wait for, so the loop cannot
        // spin within one frame.
        co_await engine::NextFrame();
    }
}

engine::Routine WeaponAutomator::LookAround() {
    co_await engine::Seconds(Handy::Deviate(SEEK_INTERVAL_BASE, SEEK_INTERVAL_DEVIATION));
    // Chosen once per pass, after the wait; a new draw each frame would give the turn no fixed
    // end.
    const glm::quat heading = GetTransform().LocalRotation() *
                              engine::AngleAxis(engine::random::Range(-kIdleSway, kIdleSway), engine::kUp);
    while (engine::Angle(GetTransform().LocalRotation(), heading) > ANGLE_THRESHOLD) {
        TurnToward(heading);
        co_await engine::NextFrame();
    }
}

engine::Routine WeaponAutomator::Engage() {
    while (HasTarget() && !IsFacingTarget()) {
        TurnToward(TargetLocalRotation());
        co_await engine::NextFrame();
    }
    // The turning loop also ends when the target is lost, and then there is nothing to shoot at.
    if (!HasTarget()) co_return;
    engine::Routine burst = FireRoutine();
    co_await burst;
}

engine::Routine WeaponAutomator::FireRoutine() {
    float elapsed = 0.0f;
    for (std::size_t shot = 0; HasTarget() && shot < firePatternF.size(); ++shot) {
        // Times count from the start of the burst, not from the last shot: 0.2,0.5 fires about 0.3
        // seconds apart.
        while (elapsed < firePatternF[shot]) {
            if (HasTarget()) TurnToward(TargetLocalRotation());
            elapsed += engine::time::Delta();
            co_await engine::NextFrame();
        }
        if (HasTarget()) {
            // Snaps the rest of the way, so the shot is aimed even if the limited turning lags
            // behind.
            GetTransform().SetLocalRotation(TargetLocalRotation());
            Fire();
        }
        FindTarget();
    }
    // Fills up the cycle: a burst that ends at 0.5 with a loopTime of 2 waits another 1.5 seconds,
    // also when it ran out of targets early.
    while (elapsed < loopTime) {
        elapsed += engine::time::Delta();
        co_await engine::NextFrame();
    }
}

void WeaponAutomator::TurnToward(glm::quat localRotation) {
    // Scaled by frame time: at 90 degrees per second, a frame of 0.02 seconds turns at most 1.8
    // degrees.
    GetTransform().SetLocalRotation(
        engine::RotateTowards(GetTransform().LocalRotation(), localRotation,
                              ROTATION_SPEED_DEGREES_PER_SECOND * engine::time::Delta()));
}
