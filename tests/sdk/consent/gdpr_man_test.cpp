/*
 * Walks through the consent dialog as a player would, by clicking its widgets by name, and checks
 * what GDPRMan then grants, saves and passes on to the ad service. The module gets a dialog
 * template and a list of partner links. Links are opened through a scripted browser that just
 * records them, and the height of a link's row shows how many lines it takes.
 */
#include "sdk/consent/gdpr_man.h"

#include <gmock/gmock.h>

#include "content/startup/sdk_dialogs.h"
#include "engine/platform/browser.h"
#include "sdk/consent/gdpr_flow_controller.h"
#include "support/scripted_services.h"
#include "support/widget_presses.h"

namespace {

using namespace VantorSDK;
using testing::ElementsAre;
using testing::SizeIs;

struct ScriptedBrowser : engine::Browser {
    void Open(const std::string& link) override { opened.push_back(link); }

    std::vector<std::string> opened;
};

class Consent : public testing::Test {
protected:
    // Adds the recording browser to the scripted services. It runs while the fixture is still
    // being built, so services and browser must both be declared before game.
    engine::Services Services() const {
        engine::Services all = services.All();
        all.Provide<engine::Browser>(browser);
        return all;
    }

    static void StartModule(std::vector<std::string> links = {}) {
        auto& module = engine::CreateObject("Module").Add<GDPRMan>();
        module.gdprTemplate = content::ConsentTemplate();
        module.partnerLinks = std::move(links);
        module.InitializeSuperEarly(true, {});
    }

    /// Presses the button, and expects that page to be the one shown.
    void Press(const char* button, const char* page) {
        game.Step();
        test::Click(game, button);
        EXPECT_TRUE(engine::FindObject(page)) << button << " should lead to " << page;
    }

    test::ScriptedServices services;
    std::shared_ptr<ScriptedBrowser> browser = std::make_shared<ScriptedBrowser>();
    test::TestEngine game{{.services = Services()}};
};

TEST_F(Consent, NothingIsGrantedOrShownUnaskedAndOnePressGrantsAll) {
    // Permission counts as pending even before a module exists.
    EXPECT_TRUE(GDPRMan::IsPermissionPending());
    StartModule();
    // The dialog is available from the start but stays hidden until StartFlow is called.
    const auto dialog = GDPRMan::gdprCanvas();
    game.Step();
    EXPECT_FALSE(engine::FindObject("Dialog") || engine::FindObject("Reopen consent") ||
                 GDPRMan::Instance->IsReady());

    dialog->StartFlow(&GDPRMan::OnGDPRFlowResult);
    test::Click(game, "Proceed");
    // After a full grant there is no button to reopen the dialog, unlike after a refusal.
    EXPECT_FALSE(engine::FindObject("Dialog") || engine::FindObject("Reopen consent"));
    EXPECT_TRUE(GDPRMan::Instance->IsReady());
    EXPECT_THAT(services.ads->calls, ElementsAre("consent"));
    // The answer is saved, so after a restart nothing is pending even without a module.
    game.Restart();
    EXPECT_FALSE(GDPRMan::IsPermissionPending());
}

TEST_F(Consent, ARefusalIsWarnedOfSavedAndOpenToChange) {
    StartModule();
    GDPRMan::gdprCanvas()->StartFlow(&GDPRMan::OnGDPRFlowResult);
    Press("Other", "Benefits");
    Press("Other", "Options");
    // Analytics is now switched on and ads are still off, which is enough for Proceed to lead to
    // the warning.
    Press("Analytics toggle", "Options");
    Press("Proceed", "Warning");
    // On the warning page, Proceed goes back to the options and Other accepts the refusal. The
    // analytics choice survives the way back.
    Press("Proceed", "Options");
    Press("Proceed", "Warning");
    Press("Other", "Reopen consent");
    EXPECT_TRUE(GDPRMan::HasAnalyticsPermission());
    EXPECT_FALSE(GDPRMan::HasAdPermission());

    std::vector<bool> open;
    // The state is read inside the callback, so it must already be up to date when the event is
    // raised, both on opening and on closing.
    GDPRMan::onGDPR_FlowEnableDisable().Add([&] { open.push_back(GDPRMan::isGDPR_flowActive()); });
    Press("Reopen consent", "Options");
    Press("Ads toggle", "Options");
    // With ads switched on as well, the flow ends here without a warning. No page follows that
    // Press could look for, hence the plain click.
    test::Click(game, "Proceed");
    EXPECT_THAT(open, ElementsAre(true, false));
    EXPECT_THAT(services.ads->calls, ElementsAre("no consent", "consent"));
}

TEST_F(Consent, OnlyWebLinksAreOpened) {
    // The site part is 28 characters long, so the filler makes 65, one more than fits on a line.
    // That gives the row its height of 95 below.
    const std::string longLink = "https://www.partner.example/" + std::string(37, 'a');
    StartModule({longLink, "http://localhost", "file:///etc/passwd"});
    GDPRMan::RequestGDPRFlow();
    game.Step();
    // A full web address is listed by its site name, the other two by their whole text. Clicking
    // the file link logs the one error and opens nothing.
    for (const char* name : {"partner", "http://localhost", "file:///etc/passwd"}) test::Click(game, name);
    EXPECT_THAT(browser->opened, ElementsAre(longLink, "http://localhost"));
    EXPECT_THAT(game.TakeErrors(), SizeIs(1));
    EXPECT_EQ(engine::Widget::Of(*engine::FindObject("partner")).Size().y, 95.0f);
}

TEST_F(Consent, ALinkTakesASecondLineAfterSixtyFourCharactersHoweverManyBytesTheyTake) {
    // Each link is 24 characters up to its path, which the filler makes 64 or 65 long.
    const struct {
        // Each site is unique, because its row is looked up by this name.
        const char* site;
        const char* filler;
        int fill;
        float height;
    } cases[] = {
        {"one", "a", 40, 65.0f},
        {"two", "a", 41, 95.0f},
        {"中文网", "字", 40, 65.0f},
        {"汉字网", "字", 41, 95.0f},
    };
    std::vector<std::string> links;
    for (const auto& c : cases) {
        std::string link = std::string("https://www.") + c.site + ".example/";
        for (int i = 0; i < c.fill; ++i) link += c.filler;
        links.push_back(link);
    }
    StartModule(links);
    GDPRMan::RequestGDPRFlow();
    game.Step();
    for (const auto& c : cases) {
        const auto row = engine::FindObject(c.site);
        ASSERT_TRUE(row) << c.site;
        EXPECT_EQ(engine::Widget::Of(*row).Size().y, c.height) << c.site;
    }
}

}  // namespace
