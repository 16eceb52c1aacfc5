/*
 * Walks the player through the pages of the consent dialog and hands the two choices to the
 * callback given on opening. Opening puts the saved permissions into the toggles; the two buttons
 * then act by `currentPage`, either moving to another page or ending in `Action_Complete`. The
 * choices are only reported here, not saved. The link rows and the texts that carry the game's
 * name are filled in separately, through `PopulateLinks` and `SetName`.
 */
#include "sdk/consent/gdpr_flow_controller.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/platform/browser.h"
#include "foundation/helpers/split.h"
#include "sdk/consent/gdpr_man.h"

namespace VantorSDK {
namespace {

using enum GDPRFlowController::GDPRpage;

struct ButtonTexts {
    const char* proceed;
    const char* paranoia;
};

/// By page.
constexpr ButtonTexts kButtonTexts[] = {
    {"Awesome! I support that :)", "Manage Data Settings"},
    {"Awesome! I support that :)", "Next"},
    {"Accept", "Back"},
    {"Let me fix my settings", "I understand"},
};

constexpr std::ptrdiff_t kLongestOneLineLink = 64;
constexpr float kOneLineHeight = 65.0f;
constexpr float kTwoLineHeight = 95.0f;

/// The characters of a UTF-8 text: every byte but those that carry on a character.
std::ptrdiff_t CharacterCount(std::string_view text) {
    // A continuation byte has the form 10xxxxxx, so é, stored as C3 A9, counts once.
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

void GDPRFlowController::StartFlow(ResultCallback onComplete) {
    engine::log::Info("first time choice");
    Open(Intro, std::move(onComplete));
}

void GDPRFlowController::ReturnToFlow(ResultCallback onComplete) {
    Open(Options, std::move(onComplete));
}

void GDPRFlowController::Disable() {
    root->SetActive(false);
    disruptiveButton->Owner().SetActive(false);
}

void GDPRFlowController::SetPage(GDPRpage page) {
    currentPage = page;
    // This number indexes both the button texts and the children of `panelRoot`, so the enum, the
    // table and the scene must keep the same order. A page outside the table leaves the old texts
    // in place.
    const int number = static_cast<int>(page);
    if (number >= 0 && number < std::ssize(kButtonTexts)) {
        proceedText->text = kButtonTexts[number].proceed;
        paranoiaText->text = kButtonTexts[number].paranoia;
    }
    for (int i = 0; i < panelRoot->ChildCount(); ++i) panelRoot->Child(i).Owner().SetActive(i == number);
}

void GDPRFlowController::Proceed() {
    switch (currentPage) {
        case Intro:
        // Agreeing on these pages grants both permissions, whatever the toggles hold.
        case Benefits: return Action_Complete(true, true);
        case Options:
            // With either toggle off the warning comes first, and the choice is reported from
            // there by `BeParanoid`.
            return analyticsToggle->IsOn() && adsToggle->IsOn() ? Action_Complete(true, true)
                                                                : SetPage(Warning);
        case Warning: return SetPage(Options);
    }
    engine::log::Error("Unknown case!");
}

void GDPRFlowController::BeParanoid() {
    switch (currentPage) {
        case Intro:
        case Options: return SetPage(Benefits);
        case Benefits: return SetPage(Options);
        // The player has accepted the warning, so the toggles are reported as they stand, for
        // example analytics on and ads off.
        case Warning: return Action_Complete(analyticsToggle->IsOn(), adsToggle->IsOn());
    }
    engine::log::Error("Unknown case!");
}

void GDPRFlowController::Action_Complete(bool analytics, bool ads) {
    root->SetActive(false);
    // The callback is taken out before it runs, so one that opens the dialog again can store a new
    // callback without losing it, and a second call reports nothing. The root is hidden earlier
    // for the same reason: a dialog reopened by the callback stays visible.
    if (const auto report = std::exchange(onComplete_analytics_ads, nullptr)) report(analytics, ads);
}

void GDPRFlowController::PopulateLinks(const std::vector<std::string>& links) {
    for (const std::string& link : links) {
        // Rows are only added, so a second call with the same links shows them twice.
        engine::SceneObject& row = linkTemplate.Instantiate(linkRoot);
        row.GetTransform().SetLocalScale(1.0f);
        row.Get<QuickLinkButton>()->SetLink(link);
    }
}

void GDPRFlowController::SetName(const std::string& gameName) {
    currentGameName = gameName;
    introHeader->text = engine::Format("Make {0} better and stay free!", currentGameName);
    introBody->text = engine::Format(
        "Hey! We hope you're excited to try {0}. {1} {2} {3} {4}", currentGameName,
        "Before you get started though, our team wanted to let you know, upon getting your consent "
        "we're going to continue improving our game with your device data.",
        "Specifically, we will be using your device data to optimize your gameplay mechanics, "
        "application stability, and show relevant ads which will give you more in-game currency.",
        "As always, we thank you for playing our game and helping us in anyway possible.",
        "If you're ever interested in sharing your data, you can always adjust your settings at a "
        "later time as well.");
    benefitsTitle->text = engine::Format("How your data makes {0} better!", currentGameName);
    constexpr std::string_view warning =
        "If you don't give us consent to use your data, you will be making our ability to support {0} "
        "harder, {1}";
    warningBody->text = engine::Format(warning, currentGameName,
                                       "which may result in negatively affecting the user experience.");
}

void GDPRFlowController::OnFirstFrame() {
    proceedButton->onClick.Add(this, &GDPRFlowController::Proceed);
    paranoiaButton->onClick.Add(this, &GDPRFlowController::BeParanoid);
}

void GDPRFlowController::Open(GDPRpage page, ResultCallback onComplete) {
    analyticsToggle->SetOn(GDPRMan::HasAnalyticsPermission());
    adsToggle->SetOn(GDPRMan::HasAdPermission());
    onComplete_analytics_ads = std::move(onComplete);
    disruptiveButton->Owner().SetActive(false);
    root->SetActive(true);
    SetPage(page);
}

void QuickLinkButton::SetLink(std::string newLink) {
    link = std::move(newLink);
    button = Owner().Get<engine::Button>();
    if (const auto label = Owner().GetInChildren<engine::Label>()) label->text = link;

    engine::Widget& widget = engine::Widget::Of(Owner());
    // A link of 64 characters still gets the lower height, and one of 65 the taller.
    const float height = CharacterCount(link) <= kLongestOneLineLink ? kOneLineHeight : kTwoLineHeight;
    widget.SetSize({widget.Size().x, height});
    const std::vector<std::string> pieces = Split(link, '.');
    // Takes the piece between the first two dots, so a.b.c gives b. A link with no dot is used
    // whole.
    Owner().name = pieces.size() > 1 ? pieces[1] : link;
    Init();
}

void QuickLinkButton::Init() {
    if (!button || link.empty()) return engine::log::Error("Please set link properly!");
    // Both `SetLink` and the first frame lead here, so without this a single click would open the
    // page twice. It also drops click listeners added elsewhere.
    button->onClick.Clear();
    button->onClick.Add(this, [this] { engine::OpenLink(link); });
}

}  // namespace VantorSDK
