#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips on its object and those below it, and cross-fades from one state to another when triggered.
/// Disabled, it pauses and leaves the transforms alone; deactivating its object also starts it afresh.
///
///     animator.states = {
///         {.name = "run", .clip = run},
///         {.name = "attack", .clip = leap, .next = "run"},
///         {.name = "move", .parameter = "speed", .mix = {{0.0f, idle}, {4.0f, run}}},
///     };
class Animator : public Component {
public:
    using Clip = std::shared_ptr<const AnimationClip>;

    struct MixedClip {
        float value = 0.0f;  ///< Of the parameter, at which this clip plays alone.
        Clip clip;
    };

    struct State {
        std::string name;      ///< Also the trigger that leads here, from any state.
        Clip clip;             ///< With neither a clip nor a mix, the state shows the rest pose.
        float speed = 1.0f;    ///< Times the clip's own pace.
        float fadeIn = 0.15f;  ///< Seconds.
        std::string next;      ///< Entered once the clip has played to its end.
        std::string parameter;
        /// In place of `clip`: clips by rising value, blended in step with each other by `parameter`.
        std::vector<MixedClip> mix;
    };

    /// The first is played at the start. They must not change once the animator has shown a pose.
    std::vector<State> states;
    float speed = 1.0f;  ///< Times the pace of every state.
    bool usesUnscaledTime = false;

    /// Enters the state of this name, or logs a warning. Triggered again, a looping state plays on and
    /// any other starts over.
    void SetTrigger(std::string_view name);
    void SetFloat(std::string_view parameter, float value);
    /// 0 until it is set.
    float GetFloat(std::string_view parameter) const;

    /// The name of the state entered last; empty without states.
    std::string_view CurrentState() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    /// A state in progress.
    struct Layer {
        std::size_t state = 0;
        float progress = 0.0f;  ///< The share of its clip that has been played.
        float weight = 1.0f;    ///< How much it hides the layers before it.
    };

    /// The clips that a state shows just now; `from` is null when it has none.
    struct Mixture {
        const AnimationClip* from = nullptr;
        const AnimationClip* to = nullptr;
        float share = 0.0f;  ///< How much of `to` there is in the blend, from 0 to 1.

        bool Loops() const { return from && from->Loops(); }
    };

    void Advance();
    void BindClips();
    /// Returns whether the layer reached the end of its clip.
    bool AdvanceLayer(Layer& layer, float seconds) const;
    Mixture MixtureOf(const State& state) const;
    Skeleton::Pose PoseOf(const Layer& layer) const;

    Skeleton skeleton;
    std::vector<Layer> layers{Layer{}};  ///< The oldest first.
    std::map<std::string, float, std::less<>> parameters;
    bool bound = false;
    bool hasShownPose = false;  ///< Since its object was activated.
};

}  // namespace engine
