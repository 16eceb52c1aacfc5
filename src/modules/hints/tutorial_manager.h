#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

/// Runs tutorial steps that end with a tap, a swipe or a word from the game. A completed step is saved as
/// such, and does not run again until it is reset. An unknown index or name logs an error.
class TutorialManager final : public engine::Component {
public:
    struct Tutorial {
        float initialDelay = 0.0f;  ///< Game seconds.
        std::string name;
        std::string tutorialText;
        engine::Ref<engine::Label> tutorialTextReference;
        engine::Refs<engine::SceneObject> activeObject;    ///< On during the step, and off after it.
        engine::Refs<engine::SceneObject> deactiveObject;  ///< The reverse.
        bool breakByCallback = false;                      ///< Whether only the game can end the step.
        /// Only its signs count; zero asks for a tap. A swipe is measured in the world at the main camera,
        /// which must be orthographic.
        glm::vec2 swipeDirection;
        engine::BindableEvent<> OnTutorialStart;
        engine::BindableEvent<> OnTutorialEnd;
    };

    /// The one that had its first frame last.
    static inline engine::Ref<TutorialManager> Instance;

    engine::BindableEvent<> OnStartTutorialManager;  ///< Raised in its first frame.
    std::vector<Tutorial> tutorial;

    /// A step that is still waiting ends together with the new one.
    void StartTutorial(int index);
    void StartTutorial(std::string_view name);
    /// Ends the running step, if it is this one and has `breakByCallback`.
    void CompleteTutorialByCallback(int index);

    void ResetTutorial(int index);
    void ResetTutorial(std::string_view name);
    void ResetAllTutorial();

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;

    bool CheckIndex(int index) const;
    std::optional<int> IndexOf(std::string_view name) const;
    std::string CompletionKey(int index) const;

    engine::Routine RunStep(int index);
    void Show(const Tutorial& step);
    void Complete(int index);

    std::optional<int> m_TutorialIndex;
    bool m_TraceUserInput = false;  ///< Whether a step is waiting for its end.
    bool m_CompleteByTap = false;
    bool m_CompleteBySwipe = false;
    // In the world. There is no swipe until a touch has begun in this step.
    std::optional<glm::vec2> m_TouchPositionDown;
    glm::vec2 m_TouchPositionUp{};
};
