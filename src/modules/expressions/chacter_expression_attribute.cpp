/*
 * Drives one speech bubble by animator triggers: it appears, may change its emoji or text, and
 * leaves. `PreProcess` comes first and fills the bubble through the two change methods with their
 * animation off, so that "SWITCH" is not set on top of "APPEAR". `PostProcess` comes last, since
 * the routine it starts destroys the whole object.
 */
#include "modules/expressions/chacter_expression_attribute.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/scheduling/stepped_routines.h"
#include "modules/expressions/dialouge_pack.h"

namespace {

constexpr float kLeavingSeconds = 1.0f;

}  // namespace

void ChacterExpressionAttribute::PreProcess(std::shared_ptr<engine::Sprite> sprite, std::string text,
                                            engine::Color textColor) {
    animatorReference->SetTrigger("APPEAR");
    if (sprite) {
        if (expressionparticle) expressionparticle->Play();
        ChangeEmojiSprite(std::move(sprite), /*showChangeAnimation=*/false);
    } else {
        if (expressionBackgroundImageReference) expressionBackgroundImageReference->Owner().SetActive(false);
        expressionImageReference->Owner().SetActive(false);
    }
    ChangeDialouge(std::move(text), /*showChangeAnimation=*/false, textColor);
}

void ChacterExpressionAttribute::ChangeEmojiSprite(std::shared_ptr<engine::Sprite> sprite,
                                                   bool showChangeAnimation) {
    expressionImageReference->sprite = std::move(sprite);
    if (showChangeAnimation) ShowChange();
}

void ChacterExpressionAttribute::ChangeDialouge(std::string text, bool showChangeAnimation,
                                                engine::Color textColor) {
    characterDialouge->text = std::move(text);
    // The colour is set with each text, so a change that passes a clear colour turns earlier
    // coloured speech black.
    characterDialouge->color = SpeechColorOrBlack(textColor);
    if (showChangeAnimation) ShowChange();
}

void ChacterExpressionAttribute::PostProcess(engine::Ref<engine::Transform> followed,
                                             glm::vec3 displacement) {
    StartRoutine(Leave(followed, displacement));
}

void ChacterExpressionAttribute::ShowChange() {
    if (expressionparticle) {
        // Clearing first removes the particles of an earlier burst, so two quick changes do not
        // pile up.
        expressionparticle->Clear();
        expressionparticle->Play();
    }
    animatorReference->SetTrigger("SWITCH");
}

engine::Routine ChacterExpressionAttribute::Leave(engine::Ref<engine::Transform> followed,
                                                  glm::vec3 displacement) {
    if (expressionparticle) expressionparticle->Stop();
    animatorReference->SetTrigger("DISAPPEAR");

    const engine::Until nextStep = EveryStep(kFineStep);
    for (int step = StepsIn(kLeavingSeconds, kFineStep); step > 0; --step) {
        // The character may be destroyed during this last second. The bubble then stays where it
        // was last put and is still destroyed at the end.
        if (followed) GetTransform().SetPosition(followed->Position() + displacement);
        co_await nextStep;
    }
    engine::Destroy(Owner());
}
