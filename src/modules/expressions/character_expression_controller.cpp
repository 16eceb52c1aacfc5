/*
 * Shows bubbles over characters and moves them all from one stepped routine. A call to show either
 * refreshes the character's present bubble or adds an entry to the list, and the first entry
 * starts the routine. Each pass takes the finished entries out, ages and places the rest, then
 * runs the actions of the finished ones and sends their bubbles away. Disposal only sets a flag
 * that the next pass reads.
 */
#include "modules/expressions/character_expression_controller.h"

namespace {

/// The share of the way to facing the camera that a bubble turns in a step.
constexpr float kTurnPerStep = 0.25f;

}  // namespace

engine::SceneObject& CharacterExpressionController::ShowExpression(
    float duration, glm::vec3 displacement, Character character, std::shared_ptr<engine::Sprite> sprite,
    std::string text, engine::Color textColor, Action onComplete,
    const engine::ObjectTemplate& bubbleTemplate) {
    // A refresh replaces the time left instead of adding to it: 3 seconds asked for with 2 still
    // to go leave 3. The new `onComplete` is dropped here.
    if (ActiveExpression* shown = ExpressionOf(character)) {
        ChacterExpressionAttribute& bubble = *shown->expressionAttribute;
        if (sprite) bubble.ChangeEmojiSprite(std::move(sprite), /*showChangeAnimation=*/true);
        if (!text.empty()) bubble.ChangeDialouge(std::move(text), /*showChangeAnimation=*/true, textColor);
        shown->duration = duration;
        return bubble.Owner();
    }

    // The place given here is provisional, since `Follow` sets the real pose. The attribute on the
    // root is used unchecked, so a template without one cannot serve.
    engine::SceneObject& object = (bubbleTemplate ? bubbleTemplate : customerExpressionTemplate)
                                      .Instantiate(GetTransform().Position(), {});
    object.GetTransform().SetParent(customerExpressionParent);
    const auto bubble = object.Get<ChacterExpressionAttribute>();
    bubble->PreProcess(std::move(sprite), std::move(text), textColor);

    m_ListOfActiveExpression.push_back({.duration = duration,
                                        .displacement = displacement,
                                        .customerTransformReference = character,
                                        .expressionUI = object.GetTransform(),
                                        .expressionAttribute = bubble,
                                        .OnCustomerExpressionComplete = std::move(onComplete)});
    if (!lifeCycle.IsRunning()) {
        // The routine's loop tests this flag, so it has to be set before the start, or the loop
        // would end at once.
        m_IsCustomerExpressionControllerRunning = true;
        lifeCycle.StartUnlessRunning(*this, RunLifeCycle());
    }
    return object;
}

engine::SceneObject& CharacterExpressionController::ShowEmoji(float duration, glm::vec3 displacement,
                                                              Character character,
                                                              std::shared_ptr<engine::Sprite> sprite,
                                                              Action onComplete,
                                                              const engine::ObjectTemplate& bubbleTemplate) {
    return ShowExpression(duration, displacement, character, std::move(sprite), {}, engine::colors::kClear,
                          std::move(onComplete), bubbleTemplate);
}

engine::SceneObject& CharacterExpressionController::ShowDialouge(
    float duration, glm::vec3 displacement, Character character, std::string text, engine::Color textColor,
    Action onComplete, const engine::ObjectTemplate& bubbleTemplate) {
    return ShowExpression(duration, displacement, character, nullptr, std::move(text), textColor,
                          std::move(onComplete), bubbleTemplate);
}

void CharacterExpressionController::DisposeExression(Character character) {
    // The entry goes the same way as one whose time is up, so its action still runs and its bubble
    // still plays its exit.
    if (ActiveExpression* shown = ExpressionOf(character)) shown->flagedForDispose = true;
}

void CharacterExpressionController::DisposeAllExpression() {
    for (ActiveExpression& expression : m_ListOfActiveExpression) expression.flagedForDispose = true;
}

bool CharacterExpressionController::ActiveExpression::IsOver() const {
    return duration <= 0.0f || flagedForDispose || !customerTransformReference || !expressionUI;
}

// The result points into the list, so it must not be kept past a call that adds or removes
// entries. An entry whose bubble object is gone is passed over, which lets the character get a new
// one before the next pass drops the old entry.
CharacterExpressionController::ActiveExpression* CharacterExpressionController::ExpressionOf(
    Character character) {
    for (ActiveExpression& expression : m_ListOfActiveExpression) {
        if (expression.customerTransformReference == character && expression.expressionUI) {
            return &expression;
        }
    }
    return nullptr;
}

engine::Routine CharacterExpressionController::RunLifeCycle() {
    const engine::Until nextStep = EveryStep(kFineStep);
    while (m_IsCustomerExpressionControllerRunning) {
        // They leave the list before their actions run, so that an action can show the next bubble.
        std::vector<ActiveExpression> over;
        std::ranges::copy_if(m_ListOfActiveExpression, std::back_inserter(over), &ActiveExpression::IsOver);
        // Nothing changes between the copy and this removal, so the same test picks the same
        // entries. An action may then add to the list without disturbing a loop over it.
        std::erase_if(m_ListOfActiveExpression, std::mem_fn(&ActiveExpression::IsOver));

        // The entries left have a live character and a live bubble, which `Follow` relies on. Time
        // is taken off after the test: a duration of 2.5 steps is followed for three passes and
        // finishes on the fourth.
        for (ActiveExpression& expression : m_ListOfActiveExpression) {
            expression.duration -= kFineStep;
            Follow(expression);
        }
        for (const ActiveExpression& expression : over) Finish(expression);
        co_await nextStep;
    }
}

void CharacterExpressionController::Follow(const ActiveExpression& expression) const {
    engine::Transform& bubble = *expression.expressionUI;
    const glm::vec3 position = expression.customerTransformReference->Position() + expression.displacement;
    const glm::quat facing = engine::LookRotation(cameraTransformReference->Position() - position);
    // Each step closes a quarter of the angle that is left, so with nothing moving a gap of 90
    // degrees shrinks to 67.5, then to about 50.6. The turn is eased while the position is set
    // outright.
    bubble.SetPose(position, engine::Slerp(bubble.Rotation(), facing, kTurnPerStep));
}

void CharacterExpressionController::Finish(const ActiveExpression& expression) {
    engine::log::Guard("Expression complete", expression.OnCustomerExpressionComplete);
    // The action above runs even if the bubble was destroyed from outside; only the exit needs the
    // object.
    if (!expression.expressionAttribute) return;
    expression.expressionAttribute->PostProcess(expression.customerTransformReference,
                                                expression.displacement);
}
