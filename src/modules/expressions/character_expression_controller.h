#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object_template.h"
#include "foundation/scheduling/stepped_routines.h"
#include "modules/expressions/chacter_expression_attribute.h"

/// Keeps at most one bubble over each character, with its forward axis turned to the camera, until its time
/// is up, it is disposed of, or its character is destroyed.
class CharacterExpressionController final : public engine::Component {
public:
    using Character = engine::Ref<engine::Transform>;
    using Action = engine::Listener<>;

    /// The one created last.
    static inline engine::Ref<CharacterExpressionController> Instance;

    engine::Ref<engine::Transform> cameraTransformReference;
    engine::Ref<engine::Transform> customerExpressionParent;
    /// For calls that give none. Its root has a `ChacterExpressionAttribute`.
    engine::ObjectTemplate customerExpressionTemplate;

    /// Returns the bubble. One that the character has already takes the duration, and the sprite and the
    /// text unless they are empty; it keeps its displacement and its action.
    engine::SceneObject& ShowExpression(float duration, glm::vec3 displacement, Character character,
                                        std::shared_ptr<engine::Sprite> sprite, std::string text,
                                        engine::Color textColor, Action onComplete = {},
                                        const engine::ObjectTemplate& bubbleTemplate = {});
    engine::SceneObject& ShowEmoji(float duration, glm::vec3 displacement, Character character,
                                   std::shared_ptr<engine::Sprite> sprite, Action onComplete = {},
                                   const engine::ObjectTemplate& bubbleTemplate = {});
    engine::SceneObject& ShowDialouge(float duration, glm::vec3 displacement, Character character,
                                      std::string text, engine::Color textColor, Action onComplete = {},
                                      const engine::ObjectTemplate& bubbleTemplate = {});

    // A bubble that is disposed of leaves at the next step.
    void DisposeExression(Character character);
    void DisposeAllExpression();

protected:
    void OnCreate() override { Instance = this; }

private:
    struct ActiveExpression {
        bool flagedForDispose = false;
        float duration = 0.0f;  ///< Seconds left.
        glm::vec3 displacement;
        Character customerTransformReference;
        engine::Ref<engine::Transform> expressionUI;
        engine::Ref<ChacterExpressionAttribute> expressionAttribute;
        Action OnCustomerExpressionComplete;

        bool IsOver() const;
    };

    ActiveExpression* ExpressionOf(Character character);
    engine::Routine RunLifeCycle();
    void Follow(const ActiveExpression& expression) const;
    static void Finish(const ActiveExpression& expression);

    std::vector<ActiveExpression> m_ListOfActiveExpression;
    bool m_IsCustomerExpressionControllerRunning = false;  ///< Once started, the life cycle runs for good.
    SoleRoutine lifeCycle;
};
