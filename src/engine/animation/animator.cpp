/*
 * Plays states as a stack of layers, the oldest first, in which each newer layer fades in over
 * those before it. SetTrigger pushes a layer; once per animation phase the system calls Advance,
 * which moves the layers on, drops the hidden ones, blends the rest and hands the pose to the
 * skeleton. The stack holds at least one layer between calls, and code here relies on that when it
 * reads the last one.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Gives the enabled animators their turn.
class AnimationSystem final : public System {
public:
    std::vector<Animator*> animators;

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        for (Animator* animator : animators) log::Guard("Animator", [&] { animator->Advance(); });
    }
};

void Animator::SetTrigger(std::string_view name) {
    const std::size_t index = std::ranges::find(states, name, &State::name) - states.begin();
    if (index == states.size()) {
        log::Warning("The animator of \"{}\" has no trigger \"{}\"", Owner().name, name);
        return;
    }
    if (index == layers.back().state && MixtureOf(states[index]).Loops()) return;

    // A state that was never seen is not faded from.
    if (!hasShownPose || states[index].fadeIn <= 0.0f) layers.clear();
    // A lone layer starts at full weight. A state with no fade-in time is always alone at first,
    // so AdvanceLayer never divides by its zero.
    layers.push_back({.state = index, .weight = layers.empty() ? 1.0f : 0.0f});
}

void Animator::SetFloat(std::string_view parameter, float value) {
    parameters.insert_or_assign(std::string(parameter), value);
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0.0f : found->second;
}

std::string_view Animator::CurrentState() const {
    return states.empty() ? std::string_view() : states.at(layers.back().state).name;
}

void Animator::OnEnable() {
    // The system keeps bare pointers, so OnDisable has to take this one out again.
    Use<AnimationSystem>().animators.push_back(this);
}

void Animator::OnDisable() {
    std::erase(Use<AnimationSystem>().animators, this);
    if (Owner().IsActive()) return;
    // Back to the first state at full weight; a component that is merely disabled keeps its
    // layers.
    layers.assign(1, Layer{});
    hasShownPose = false;
}

void Animator::Advance() {
    if (states.empty()) return;
    if (!bound) BindClips();

    const float seconds = speed * (usesUnscaledTime ? time::UnscaledDelta() : time::Delta());
    bool lastLayerEnded = false;
    // Each result overwrites the one before, so the newest layer's remains.
    for (Layer& layer : layers) lastLayerEnded = AdvanceLayer(layer, seconds);
    // Finds the newest layer that has fully faded in and erases everything beneath it, as none of
    // that can be seen.
    for (std::size_t i = layers.size() - 1; i > 0; --i) {
        if (layers[i].weight < 1.0f) continue;
        layers.erase(layers.begin(), layers.begin() + i);
        break;
    }

    Skeleton::Pose pose = PoseOf(layers.front());
    for (std::size_t i = 1; i < layers.size(); ++i) {
        pose = Skeleton::Blend(std::move(pose), PoseOf(layers[i]), layers[i].weight);
    }
    skeleton.Show(pose);
    hasShownPose = true;

    const std::string& next = states[layers.back().state].next;
    // Comes after the pose was shown, so the next state has something to fade from.
    if (lastLayerEnded && !next.empty()) SetTrigger(next);
}

void Animator::BindClips() {
    bound = true;
    for (const State& state : states) {
        if (state.clip) skeleton.Bind(*state.clip, GetTransform());
        for (const MixedClip& mixed : state.mix) {
            if (mixed.clip) skeleton.Bind(*mixed.clip, GetTransform());
        }
    }
}

bool Animator::AdvanceLayer(Layer& layer, float seconds) const {
    const State& state = states.at(layer.state);
    // The absolute value lets a fade go forward even when the clip runs backwards.
    if (layer.weight < 1.0f) layer.weight = Clamp01(layer.weight + std::abs(seconds) / state.fadeIn);

    const Mixture mixture = MixtureOf(state);
    // A state without a clip counts as ended at once, so its `next` follows in the same Advance.
    if (!mixture.from) return true;
    const float length = Lerp(mixture.from->Length(), mixture.to->Length(), mixture.share);
    const float progress = layer.progress + seconds * state.speed / length;
    layer.progress = mixture.Loops() ? Repeat(progress, 1.0f) : Clamp01(progress);
    // Tests the value before wrapping, since a looping layer's own progress starts again from 0.
    return progress >= 1.0f;
}

Animator::Mixture Animator::MixtureOf(const State& state) const {
    if (state.mix.empty()) return {state.clip.get(), state.clip.get()};
    const float value = GetFloat(state.parameter);
    // Needs `mix` in rising order. With clips at 0 and 4, a value of 1 blends the two with a share
    // of 0.25; outside the range both ends are the same clip.
    const auto above = std::ranges::upper_bound(state.mix, value, {}, &MixedClip::value);
    const MixedClip& from = above == state.mix.begin() ? *above : above[-1];
    const MixedClip& to = above == state.mix.end() ? from : *above;
    if (!from.clip || !to.clip) return {};
    return {from.clip.get(), to.clip.get(), InverseLerp(from.value, to.value, value)};
}

Skeleton::Pose Animator::PoseOf(const Layer& layer) const {
    const Mixture mixture = MixtureOf(states[layer.state]);
    if (!mixture.from) return skeleton.RestPose();
    Skeleton::Pose pose = skeleton.Sample(*mixture.from, layer.progress);
    if (mixture.share == 0.0f) return pose;
    return Skeleton::Blend(std::move(pose), skeleton.Sample(*mixture.to, layer.progress), mixture.share);
}

}  // namespace engine
