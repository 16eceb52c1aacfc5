/*
 * Drives the buttons and sums of the panels shown after a level. The success panel holds its Next
 * button back for a moment each time it is enabled, while the failure panel binds Retry once.
 */
#include "game/flow/result_panels.h"

#include "engine/core/format.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/progress/level_loader.h"
#include "foundation/scheduling/centralizer.h"
#include "sdk/ads/max_man.h"

void ResultHandler::ShowMessage(const std::string& msg) {
    if (message) message->text = "$" + msg;
}

void SuccessHandler::OnNextButtonClicked() {
    // Unbound before the next level is asked for, so a second click cannot skip a level.
    DisarmNextButton();
    LevelLoader::NextLevel();
    VantorSDK::MAXMan::ShowInterstitial();
}

void SuccessHandler::UpdateEarnedText(int value) {
    if (earnedText) earnedText->text = engine::Format("${0}", value);
}

void SuccessHandler::OnEnable() {
    nextButton->SetEnabled(false);
    BehaviourExtender::Add_DelayedAct(
        this, [this] { ArmNextButton(); }, kNextDelay);
}

void SuccessHandler::OnDisable() {
    DisarmNextButton();
}

void SuccessHandler::ArmNextButton() {
    // Removing the handler first keeps it bound once, however often the button is armed.
    DisarmNextButton();
    nextButton->SetEnabled(true);
    nextButton->onClick.Add(this, &SuccessHandler::OnNextButtonClicked);
}

void SuccessHandler::DisarmNextButton() {
    nextButton->onClick.Remove(this, &SuccessHandler::OnNextButtonClicked);
}

void FailureHandler::OnFirstFrame() {
    retryButton->onClick.Add(this, &FailureHandler::Retry);
}

void FailureHandler::Retry() {
    LevelLoader::RestartLevel();
    VantorSDK::MAXMan::ShowInterstitial();
}
