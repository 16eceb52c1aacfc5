/*
 * Builds combat's short particle effects as templates, plus helpers that give an object a sound or
 * a steady turn. A template's function runs on a new root, calls `AddBurst` for a one-off puff
 * with common settings, then changes speed, size or gravity for its own look. Such changes have to
 * come after `AddBurst` returns, since it sets the lifetime, palette and size curve itself. An
 * effect with two kinds of specks puts the second system on a child.
 */
#include "content/combat/combat_effects.h"

#include "content/models/palette.h"
#include "content/sounds/opening_sound.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"

namespace content {
namespace {

using engine::ParticleSystem;

/// World units at which what happens away from the vehicle can no longer be heard.
constexpr float kFarRange = 70.0f;

/// One puff of specks that shrink away.
ParticleSystem& AddBurst(engine::SceneObject& object, int count, ParticleSystem::Range lifetime,
                         std::vector<engine::Color> colors) {
    auto& burst = object.Add<ParticleSystem>();
    burst.duration = 0.05f;
    burst.bursts = {{count}};
    burst.lifetime = lifetime;
    burst.palette = std::move(colors);
    // Specks keep at least 85 per cent of their size for the first 60 per cent of their life, then
    // shrink to nothing, so none vanishes at full size.
    burst.sizeOverLife = engine::Curve::Polyline({{0.0f, 1.0f}, {0.6f, 0.85f}, {1.0f, 0.0f}});
    return burst;
}

void AddSparks(engine::SceneObject& object, int count, float speed) {
    auto& sparks =
        AddBurst(object, count, {0.2f, 0.4f}, {palette::kLamplight, palette::kTrim, palette::kFlame});
    // The slowest speck gets half the top speed: 9 gives 4.5 to 9, so the sparks spread out in
    // depth.
    sparks.speed = {speed / 2, speed};
    sparks.size = {0.25f, 0.45f};
    sparks.gravity = 1.5f;
}

}  // namespace

engine::ObjectTemplate MuzzleFlashTemplate(float size, Sound sound) {
    // Captures by value, because the function can run long after `size` and `sound` have gone out
    // of scope.
    return {
        "Muzzle flash", [=](engine::SceneObject& root) {
            auto& flame = AddBurst(root, 7, {0.08f, 0.14f}, {palette::kLamplight, palette::kDangerStripe});
            // Specks live in the root's space, so the flash stays on a moving barrel instead of
            // trailing behind it.
            flame.worldSpace = false;
            flame.spread = 18.0f;
            flame.speed = {2.0f * size, 12.0f * size};
            flame.size = {0.7f * size, 1.2f * size};
            AddOpeningSound(root, sound);
        }};
}

engine::ObjectTemplate SparksTemplate() {
    return {"Sparks", [](engine::SceneObject& root) { AddSparks(root, 12, 9.0f); }};
}

engine::ObjectTemplate ExplosionTemplate() {
    return {"Explosion", [](engine::SceneObject& root) {
                auto& fire = AddBurst(root, 12, {0.3f, 0.45f}, {palette::kFlame, palette::kDangerStripe});
                fire.radius = 0.5f;
                fire.speed = {3.0f, 8.0f};
                fire.drag = 4.0f;
                // Negative gravity lets the fire drift up, while the sparks below fall.
                fire.gravity = -0.8f;
                fire.size = {1.8f, 2.8f};
                AddSparks(root.AddChild("Sparks"), 16, 16.0f);
                AddOpeningSound(root, Sound::Explosion, kFarRange);
            }};
}

engine::ObjectTemplate ZombieSplatTemplate() {
    return {"Zombie splat", [](engine::SceneObject& root) {
                auto& dust = AddBurst(root, 5, {0.3f, 0.45f}, {palette::kCream.WithAlpha(0.7f)});
                dust.gravity = -2.0f;
                dust.speed = {1.5f, 3.0f};
                dust.size = {0.9f, 1.4f};
                // Replaces the shrinking curve from `AddBurst`: the dust swells from nothing, is
                // largest at 70 per cent of its life, then collapses.
                dust.sizeOverLife = engine::Curve::Polyline({{0.0f, 0.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
                dust.finishAction = ParticleSystem::FinishAction::Destroy;

                auto& goo = AddBurst(root.AddChild("Goo", engine::kUp * 1.2f), 14, {0.3f, 0.5f},
                                     {palette::kZombieSkin, palette::kZombieSkin.Shaded(1.25f)});
                goo.speed = {4.0f, 9.0f};
                goo.size = {0.35f, 0.7f};
                goo.gravity = 1.5f;
                AddOpeningSound(root, Sound::ZombieSplat, kFarRange);
            }};
}

void AddOpeningSound(engine::SceneObject& object, Sound sound, float range) {
    object.Add<OpeningSound>([=](OpeningSound& opening) {
        opening.sound = sound;
        opening.range = range;
    });
}

void Spin(engine::SceneObject& object, glm::vec3 axis, float secondsPerTurn) {
    // The empty path means the object itself. A turn ends at 360 degrees, the same pose as 0, so
    // the loop has no jump. With the up axis and 0.6 seconds, the angle about y runs from 0 to 360
    // in 0.6 seconds.
    const auto turn = engine::AnimationClip::Looping(secondsPerTurn)
                          .Turn("", {{0.0f, {}}, {secondsPerTurn, axis * 360.0f}})
                          .Share();
    object.Add<engine::Animator>().states = {{.name = "spin", .clip = turn}};
}

}  // namespace content
