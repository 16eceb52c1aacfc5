/*
 * Makes the particle effects of the race and ties sounds to them and to triggers. The sparks are a
 * template that goes off by itself, while fumes, spray and foam are streams on new children that
 * share `AddStream` and then differ in their own settings. Fumes start when their object is
 * activated; spray and foam wait until someone plays the returned system.
 */
#include "content/race/race_effects.h"

#include "content/layers.h"
#include "content/models/palette.h"
#include "content/sounds/opening_sound.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "modules/props/car_environment_trigger.h"

namespace content {
namespace {

using engine::Color;
using engine::ParticleSystem;

// Only the opacity changes over a particle's life, so the colour from `palette` or `startColor` is
// kept.
engine::Gradient FadingFrom(float alpha) {
    return engine::Gradient::Between(Color().WithAlpha(alpha), Color().WithAlpha(0.0f));
}

void ThrowSparks(ParticleSystem& sparks) {
    sparks.bursts = {{.count = 36}};
    // The burst moves with its object instead of staying where it was thrown.
    sparks.worldSpace = false;
    sparks.lifetime = {0.3f, 0.65f};
    sparks.speed = {5.0f, 14.0f};
    sparks.size = {0.25f, 0.5f};
    sparks.palette = {palette::kLamplight, palette::kTrim, palette::kFlame};
    sparks.gravity = 1.5f;
    sparks.drag = 2.5f;
    sparks.sizeOverLife = engine::Curve::Linear(1.0f, 0.2f);
}

void Flash(ParticleSystem& flash) {
    flash.bursts = {{.count = 2}};
    flash.worldSpace = false;
    flash.lifetime = {0.2f};
    flash.speed = {0.0f};
    flash.size = {4.0f};
    flash.startColor = palette::kTrim;
    flash.colorOverLife = FadingFrom(1.0f);
    flash.blend = engine::Blend::Additive;
}

ParticleSystem& AddStream(engine::SceneObject& object, float rate, float alpha) {
    return object.Add<ParticleSystem>([&](ParticleSystem& stream) {
        // `AddSpray` and `AddFoam` rely on this to stay quiet after creation; `AddFumes` turns it
        // back on.
        stream.playOnEnable = false;
        stream.looping = true;
        stream.rate = rate;
        stream.colorOverLife = FadingFrom(alpha);
    });
}

}  // namespace

engine::ObjectTemplate SparkTemplate() {
    return {"Spark", [](engine::SceneObject& root) {
                root.Add<ParticleSystem>(ThrowSparks);
                root.AddChild("Flash").Add<ParticleSystem>(Flash);
                // As loud as the hit was hard: the sparks are sized by the damage that it did.
                root.Add<OpeningSound>([](OpeningSound& crash) {
                    crash.sound = Sound::Crash;
                    // The lower end equals that of `damageParticleScaleCurve` in `AddRaceHud`,
                    // which runs from 0.55 to 1.3. If that curve changes, these two bounds need
                    // another look.
                    crash.leastScale = 0.55f;
                    crash.fullScale = 1.1f;
                });
            }};
}

engine::SceneObject& AddFumes(engine::SceneObject& parent, glm::vec3 position) {
    engine::SceneObject& fumes = parent.AddChild("Fumes", position);
    // Must come before the stream is added: the object is then inactive while `playOnEnable` is
    // still being set, and the smoke waits for the activation.
    fumes.SetActive(false);
    ParticleSystem& smoke = AddStream(fumes, 22.0f, 0.7f);
    smoke.playOnEnable = true;
    smoke.lifetime = {0.4f, 0.7f};
    smoke.speed = {0.5f, 1.2f};
    smoke.size = {0.7f, 1.1f};
    smoke.palette = {palette::kDarkMetal, palette::kMetal};
    // Negative, so the smoke rises.
    smoke.gravity = -0.8f;
    smoke.sizeOverLife = engine::Curve::Linear(0.6f, 1.6f);
    return fumes;
}

ParticleSystem& AddSpray(engine::SceneObject& parent) {
    // At 45 drops a second that live about 0.475 seconds, some 21 are in the air at once.
    ParticleSystem& spray = AddStream(parent.AddChild("Spray"), 45.0f, 0.95f);
    spray.spread = 22.0f;
    spray.lifetime = {0.35f, 0.6f};
    spray.speed = {4.0f, 8.0f};
    spray.size = {0.3f, 0.65f};
    spray.palette = {engine::colors::kWhite, palette::kGlass};
    spray.gravity = 1.8f;
    return spray;
}

ParticleSystem& AddFoam(engine::SceneObject& parent) {
    ParticleSystem& foam = AddStream(parent.AddChild("Foam"), 40.0f, 0.7f);
    foam.spread = 6.0f;
    foam.lifetime = {0.6f, 0.9f};
    foam.speed = {2.0f, 4.0f};
    foam.size = {0.6f, 0.9f};
    foam.sizeOverLife = engine::Curve::Linear(0.7f, 1.7f);
    return foam;
}

void SoundOnEntry(engine::SceneObject& trigger, Sound sound) {
    auto& source = trigger.Add<engine::AudioSource>();
    source.clip = ClipOf(sound);
    auto& entry = trigger.Add<CarEnvironmentTrigger>();
    // `AddRace` lets the trigger layer touch only this same layer, so the two must be changed
    // together.
    entry.triggerLayerMask = engine::LayerMask::Of({layers::kParts});
    entry.onTriggerEnter.Bind(&source, [&source, sound] {
        // The parts of a vehicle enter one after another. While the first one's sound still plays,
        // the later ones are ignored; a part that enters after it has ended starts it again.
        if (!EffectsAllowed() || source.IsPlaying()) return;
        source.pitch = VariedPitch(sound);
        source.Play();
    });
}

}  // namespace content
