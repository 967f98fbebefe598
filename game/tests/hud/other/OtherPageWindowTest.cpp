/*
 * Checks how the other page opens, which buttons it shows and what each button leads to. Each test
 * calls `startWindows` first, which packs the layouts and links the window stack, and then `open`,
 * which makes the page and hands it back. Buttons are driven by a real tap or by calling the touch
 * handler directly, and frames are run before the window stack is searched for the result. Two
 * ports are replaced: one supplies the login platform from the fixture, the other records the
 * feature windows asked for.
 */
#include "hud/other/OtherPageWindow.h"

#include "OtherWindowsFixture.h"

#include "gui/WebView.h"
#include "gui/WindowAttribute.h"
#include "hud/other/AccountLinkWindow.h"
#include "hud/other/OptionSettingWindow.h"
#include "hud/other/SerialCodeWindow.h"
#include "hud/other/WebViewWindow.h"
#include "hud/port/FeatureWindowsPort.h"
#include "hud/port/PlatformServicesPort.h"

#include "engine/platform/WebView.h"

#include <gtest/gtest.h>

namespace {

using jqv::OtherPageWindow;
using jqv::gui::WindowManager;

const engine::Rect kOtherPageRect(0.0f, 0.0f, 720.0f, 1104.0f);

// Holds a reference and not a copy, so a test changes the reported platform by assigning the
// fixture's `m_platform`, with no new port.
class LoginPlatform : public jqv::PlatformServicesPort {
public:
    explicit LoginPlatform(int& platform) : m_platform(platform) {}
    int getLoginPlatform() const override { return m_platform; }

private:
    int& m_platform;
};

// Makes no window: it notes the kind asked for and answers true, so the caller goes on as if the
// window had been created.
class RecordedFeatureWindows : public jqv::FeatureWindowsPort {
public:
    bool createWindow(jqv::FeatureWindow window, const engine::Rect&, engine::Ref*) override
    {
        created.push_back(window);
        return true;
    }
    std::vector<jqv::FeatureWindow> created;
};

class OtherPageWindowTest : public OtherWindowsFixture {
protected:
    // Returns null when the page was not made, which is what the missing-part test relies on. Two
    // frames run between the request and the search.
    std::shared_ptr<OtherPageWindow> open()
    {
        WindowManager::createWindow<OtherPageWindow>(nullptr, kOtherPageRect);
        harness().step(2);
        return WindowManager::searchWindow<OtherPageWindow>();
    }

    int m_platform = 0;
    testkit::ScopedPort<jqv::PlatformServicesPort> m_platformPort{
        std::make_unique<LoginPlatform>(m_platform)};
    // The raw pointer stays for reading `created`, while the port below takes ownership. It has to
    // be declared before `m_features`, whose initializer wraps it.
    RecordedFeatureWindows* m_pFeatures = new RecordedFeatureWindows();
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_features{
        std::unique_ptr<jqv::FeatureWindowsPort>(m_pFeatures)};
};

TEST_F(OtherPageWindowTest, OpensAsAMainMenuPageThatPopsUp)
{
    startWindows();
    const std::shared_ptr<OtherPageWindow> pPage = open();
    ASSERT_NE(nullptr, pPage);

    EXPECT_FALSE(pPage->hasAttribute(jqv::gui::kWindowAttribute_Opaque));
    // Masking first means all the bits of 0x10070 must be set, while other bits may be set as
    // well.
    EXPECT_EQ(0x10070U, pPage->getAttributes() & 0x10070U);
    EXPECT_FALSE(pPage->getButton("btnRestoreCH")->isVisible());
    // The pop-up is still running after `open`; 0.3 seconds let it finish, and only then are full
    // opacity and scale 1 expected.
    harness().runFor(0.3);
    EXPECT_EQ(255, pPage->getBackground()->getOpacity());
    EXPECT_FLOAT_EQ(1.0f, pPage->getPanel()->getScale());
}

TEST_F(OtherPageWindowTest, AGuestSeesTheAccountLinkAndOthersTheReturnToTheTitle)
{
    startWindows();
    // The two buttons exclude each other: platform 4 shows the account link and hides the return
    // to the title, and 1, 2 and 0 do the opposite.
    const struct {
        int platform;
        bool accountLink;
    } cases[] = {{4, true}, {1, false}, {2, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        m_platform = c.platform;
        const std::shared_ptr<OtherPageWindow> pPage = open();
        ASSERT_NE(nullptr, pPage);
        EXPECT_EQ(c.accountLink, pPage->getButton("btnAccountLink")->isVisible());
        EXPECT_EQ(!c.accountLink, pPage->getButton("btnTitleBack")->isVisible());
        // Takes this page off the stack, so the next case's search cannot find a page laid out for
        // the previous platform.
        WindowManager::terminateAllWindowSync();
    }
}

TEST_F(OtherPageWindowTest, TheHostEntryCanTakeTheCampaignCodeAndTheGuideAway)
{
    // This entry replaces the default one, which has no `version_information`. It lists no web
    // pages either, and the notice button is still expected to show.
    startWindows(R"({"version_information":{"serial_code":false,"prelaunch":true},"world":[{"name":"w1"}]})");
    const std::shared_ptr<OtherPageWindow> pPage = open();
    ASSERT_NE(nullptr, pPage);

    EXPECT_FALSE(pPage->getButton("btnSerial")->isVisible());
    EXPECT_FALSE(pPage->getButton("btnGuide")->isVisible());
    EXPECT_TRUE(pPage->getButton("btnNotice")->isVisible());
}

TEST_F(OtherPageWindowTest, EachWebButtonReplacesThePageWithItsWebPage)
{
    startWindows();
    // The addresses are those of world w1 in the fixture's `kHostEntry`. The names differ in part:
    // the notice button opens "info" and the rule button opens "terms".
    const std::pair<const char*, const char*> cases[] = {{"btnNotice", "https://example.com/info"},
                                                         {"btnGuide", "https://example.com/guide"},
                                                         {"btnHelp", "https://example.com/help"},
                                                         {"btnRule", "https://example.com/terms"}};
    for (const auto& [button, url] : cases) {
        SCOPED_TRACE(button);
        const std::shared_ptr<OtherPageWindow> pPage = open();
        ASSERT_NE(nullptr, pPage);
        // Lets the pop-up finish, so the tap lands on a button at its final size and place.
        harness().runFor(0.3);
        tapOn(pPage->getButton(button));
        harness().runFor(0.5);

        EXPECT_EQ(nullptr, WindowManager::searchWindow<OtherPageWindow>());
        const std::shared_ptr<jqv::WebViewWindow> pWeb = WindowManager::searchWindow<jqv::WebViewWindow>();
        ASSERT_NE(nullptr, pWeb);
        EXPECT_EQ(url, pWeb->getWebView()->getNativeView()->getUrl());
        WindowManager::terminateAllWindowSync();
    }
}

TEST_F(OtherPageWindowTest, TwoButtonsInOneFrameOpenOnlyTheFirstOnesWindow)
{
    startWindows();
    const std::shared_ptr<OtherPageWindow> pPage = open();
    ASSERT_NE(nullptr, pPage);

    // No frame runs between the three calls, so the first one alone must settle the outcome. The
    // black list would appear in `created` if the second call got through, and the later close
    // must not cancel the option window.
    pPage->touchButton_Option(nullptr, nullptr);
    pPage->touchButton_BlackList(nullptr, nullptr);
    pPage->touchButton_Close(nullptr, nullptr);
    harness().runFor(0.5);

    EXPECT_NE(nullptr, WindowManager::searchWindow<jqv::OptionSettingWindow>());
    EXPECT_TRUE(m_pFeatures->created.empty());
    EXPECT_EQ(nullptr, WindowManager::searchWindow<OtherPageWindow>());
}

TEST_F(OtherPageWindowTest, TheBlackListAndTheCampaignCodeOpenInTheirOwnWindows)
{
    startWindows();
    std::shared_ptr<OtherPageWindow> pPage = open();
    ASSERT_NE(nullptr, pPage);
    // The black list is requested through the feature port, so the proof is the recorded kind; the
    // campaign code below is a real window and is searched for on the stack.
    pPage->touchButton_BlackList(nullptr, nullptr);
    harness().runFor(0.5);
    EXPECT_EQ(std::vector<jqv::FeatureWindow>{jqv::FeatureWindow::BlackList}, m_pFeatures->created);

    pPage = open();
    ASSERT_NE(nullptr, pPage);
    pPage->touchButton_Serial(nullptr, nullptr);
    harness().runFor(0.5);
    EXPECT_NE(nullptr, WindowManager::searchWindow<jqv::SerialCodeWindow>());
}

TEST_F(OtherPageWindowTest, TheAccountLinkOpensAboveThePageWhichStays)
{
    startWindows();
    // Platform 4 is the one for which the page shows the account link button.
    m_platform = 4;
    const std::shared_ptr<OtherPageWindow> pPage = open();
    ASSERT_NE(nullptr, pPage);

    pPage->touchButton_AccountLink(nullptr, nullptr);
    harness().runFor(0.5);

    EXPECT_NE(nullptr, WindowManager::searchWindow<jqv::AccountLinkWindow>());
    // Comparing with `pPage` shows that the very same page is still there, not one made again;
    // `isLeaving` then rules out a close that has begun but not finished.
    EXPECT_EQ(pPage, WindowManager::searchWindow<OtherPageWindow>());
    EXPECT_FALSE(pPage->isLeaving());
}

TEST_F(OtherPageWindowTest, TheReturnToTheTitleAsksFirstAndANoKeepsThePage)
{
    // Has to come before `startWindows`, which writes the tables into the package and loads them.
    addTable("other_text", R"({"otherText":{"title_back_confirm_message":"Return to the title?"}})");
    startWindows();
    const std::shared_ptr<OtherPageWindow> pPage = open();
    ASSERT_NE(nullptr, pPage);

    pPage->touchButton_TitleBack(nullptr, nullptr);
    harness().step();
    EXPECT_EQ("Return to the title?", popUpText());
    pressPopUp("BtnNo");

    EXPECT_EQ(0U, popUpCount());
    EXPECT_EQ(pPage, WindowManager::searchWindow<OtherPageWindow>());
}

TEST_F(OtherPageWindowTest, TheCloseButtonPopsThePageDownAndCloses)
{
    startWindows();
    const std::shared_ptr<OtherPageWindow> pPage = open();
    ASSERT_NE(nullptr, pPage);
    harness().runFor(0.3);

    tapOn(pPage->getButton("btnClose"));
    harness().step(2);
    // After two frames the pop-down is still running: the page remains on the stack and `shutdown`
    // answers busy, which holds it there until the animation ends.
    EXPECT_EQ(pPage, WindowManager::searchWindow<OtherPageWindow>());
    EXPECT_EQ(jqv::gui::Window::kShutdownBusy, pPage->shutdown());

    harness().runFor(0.3);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<OtherPageWindow>());
    // `pPage` keeps the object alive after it has left the stack, so the panel's final scale can
    // still be read.
    EXPECT_FLOAT_EQ(0.0f, pPage->getPanel()->getScale());
}

TEST_F(OtherPageWindowTest, APageWithoutOneOfItsPartsIsNotMade)
{
    startWindows();
    for (const char* part : {"btnClose", "btnRule", "button_list", "image9BG", "Background"}) {
        SCOPED_TRACE(part);
        // Each pass starts from the untouched fixture text, so exactly one named part is missing
        // at a time.
        std::string layout = fixtureText("otherPage");
        const std::string quoted = std::string("\"") + part + "\"";
        // Matching the quotes too keeps a longer name that contains the part from being hit. Only
        // the first occurrence changes, and a part absent from the fixture makes `replace` throw.
        layout.replace(layout.find(quoted), quoted.size(), "\"renamed\"");
        // Supplies the changed text under the page's own layout file name, so the page opened next
        // is built from it.
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(OtherPageWindow::kLayoutFile, layout);
        EXPECT_EQ(nullptr, open());
    }
}

} // namespace
