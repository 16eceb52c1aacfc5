#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object_template.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace VantorSDK {

/// The dialog that asks whether the player's data may be used for analytics and for ads.
class GDPRFlowController final : public engine::Component {
public:
    enum class GDPRpage { Intro, Benefits, Options, Warning };
    using ResultCallback = std::function<void(bool analytics, bool ads)>;

    engine::Ref<engine::Button> disruptiveButton;  ///< Outside the dialog; reopens it.
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Transform> panelRoot;  ///< Its children are the pages, in order.
    engine::Ref<engine::Button> proceedButton;
    engine::Ref<engine::Button> paranoiaButton;
    engine::Ref<engine::Toggle> analyticsToggle;
    engine::Ref<engine::Toggle> adsToggle;
    engine::Ref<engine::Label> proceedText;
    engine::Ref<engine::Label> paranoiaText;
    engine::Ref<engine::Transform> linkRoot;
    engine::ObjectTemplate linkTemplate;  ///< A `QuickLinkButton`.
    engine::Ref<engine::Label> introHeader;
    engine::Ref<engine::Label> introBody;
    engine::Ref<engine::Label> benefitsTitle;
    engine::Ref<engine::Label> warningBody;

    // These open the dialog, with the toggles at the saved permissions: at the introduction, or at the
    // options.
    void StartFlow(ResultCallback onComplete);
    void ReturnToFlow(ResultCallback onComplete);
    /// Hides the dialog and the button that reopens it.
    void Disable();

    void SetPage(GDPRpage page);
    void Proceed();
    void BeParanoid();
    /// Closes the dialog and reports the choices.
    void Action_Complete(bool analytics, bool ads);

    void PopulateLinks(const std::vector<std::string>& links);
    void SetName(const std::string& gameName);

protected:
    void OnFirstFrame() override;

private:
    void Open(GDPRpage page, ResultCallback onComplete);

    ResultCallback onComplete_analytics_ads;
    GDPRpage currentPage = GDPRpage::Intro;
    std::string currentGameName;
};

/// Makes the button on its object open a web page, whose address the label below it shows.
class QuickLinkButton final : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    std::string link;

    /// Also fits the height to the link, and names the object after the site.
    void SetLink(std::string newLink);
    void Init();

protected:
    void OnFirstFrame() override { Init(); }
};

}  // namespace VantorSDK
