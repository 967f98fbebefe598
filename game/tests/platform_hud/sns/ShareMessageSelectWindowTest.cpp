/*
 * Drives the share window from opening to closing, with real taps, a scripted game server and
 * recorded Java calls. A test first calls startWindows(), which fills the package and links the
 * window stack, and then openWindow(); logIn() is added where the server has to take part. Sharing
 * runs in two stages: confirming a row sends a request to the server, and only the matching answer
 * sends the invitation and closes the window. Much of this state lives in singletons, which the
 * fixture sets up in its constructor and startWindows() and clears in its destructor.
 */
#include "platform_hud/sns/ShareMessageSelectWindow.h"

#include "../../hud/NotifyFixture.h"
#include "ShareWindowFiles.h"
#include "SnsFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/Scroller.h"
#include "gui/ToggleButton.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "network/NetworkManager.h"
#include "network/hostentry/HostEntry.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "platform/android/publisher_sdk/QZPlatform.h"
#include "platform_hud/sns/AdvertisedApplicationReward.h"
#include "platform_hud/sns/AdvertisedApplicationRewardIcon.h"
#include "platform_hud/sns/ShareMessageRowView.h"
#include "platform_hud/sns/port/ReceiptNotifyPort.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/platform/ScopedApplication.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "protocol/shop_gift_avatar.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::HostEntry;
using jqv::NotifyWindow;
using jqv::sns::AdvertisedApplicationReward;
using jqv::sns::ShareMessageRowView;
using jqv::sns::ShareMessageSelectWindow;
using testkit::GameProcedureReader;

// The HUD's switch as the back HUD would keep it.
class RecordingReceiptNotify : public jqv::sns::ReceiptNotifyPort {
public:
    bool loadReceiptNotifyEnabled() override { return enabled; }
    void saveReceiptNotifyEnabled(bool value) override
    {
        // Saving also changes what the next load returns, so the port behaves like real storage
        // while it keeps the history.
        enabled = value;
        saved.push_back(value ? "1" : "0");
    }

    bool enabled = true;
    std::vector<std::string> saved;
};

// Encodes a procedure ID and its arguments as the server would send them. The string is only a
// byte container: its length is passed explicitly because the encoded bytes can contain zeros.
template <class... Arguments> std::string procedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

class ShareMessageSelectWindowTest : public NotifyFixture {
protected:
    ShareMessageSelectWindowTest()
    {
        // Java methods are replaced by lambdas that record their calls. An invitation is kept as
        // message, bar, title, and an event by its name alone, without its map.
        const char* kPlatform = "com/zamvoly/sdk/ndk/QZMobileGamePlatform";
        m_application.java().define(kPlatform, "QZSendRequestInvitationToFacebook",
                                    "(Ljava/lang/String;Ljava/lang/String;)V", [this](const auto& arguments) {
                                        // The glue passes the title first.
                                        m_invitations.push_back(arguments[1].asString() + "|" +
                                                                arguments[0].asString());
                                        return standin::JValue();
                                    });
        m_application.java().define("com/tornav/jqv/appsflyer/AppsFlyerJNI", "sendEvent",
                                    "(Ljava/lang/String;Ljava/util/Map;)V", [this](const auto& arguments) {
                                        m_events.push_back(arguments[0].asString());
                                        return standin::JValue();
                                    });
        // The platform singleton outlives the fixture, so the VM set here is taken away again in
        // the destructor.
        QZ::QZPlatform::GetInstance()->setVM(standin::JavaCallers::current());
        // The current host's title, Ten, is what the tests expect in place of the world
        // placeholder. EXPECT is used because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(HostEntry::loadHostEntryFromText(R"({"world":[{"name":"w1","title":"Ten"}]})", "w1"));
    }

    ~ShareMessageSelectWindowTest() override
    {
        // The windows end first, while their root is still linked and in the scene. Only then is
        // the root unlinked and removed.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        // The root is null when a test never called startWindows().
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
        QZ::QZPlatform::GetInstance()->setVM(nullptr);
        AdvertisedApplicationReward::terminate();
        HostEntry::clear();
    }

    // The package with the invitation layouts, pictures and messages, the HUD and the window stack.
    void startWindows(const std::string& messages = snstest::kShareMessages,
                      const std::string& selector = snstest::kShareSelectorLayout)
    {
        // The files have to be in the package before start() runs below.
        resourcetest::StorageContents& files = package();
        snstest::addShareWindowFiles(
            files,
            [](int width, int height, const engine::Color4B& color) { return png(width, height, color); },
            selector);
        if (!messages.empty()) {
            files.file(ShareMessageSelectWindow::kMessagesFile, messages);
        }
        start();
        // The root is held through a shared pointer because the window manager takes it in that
        // form, and the destructor needs it again to remove it from the scene.
        m_pWindowRoot = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Component::create());
        scene().addChild(m_pWindowRoot.get(), 1);
        jqv::gui::WindowManager::linkToRender(m_pWindowRoot);
    }

    std::shared_ptr<ShareMessageSelectWindow> openWindow()
    {
        // This size gives the window a scale of 1; half of it gives 0.5, as the touch blocker test
        // shows. The fixture keeps the pointer, so a test can still ask about the window after it
        // has closed.
        m_pWindow = jqv::gui::WindowManager::createWindowDirect<ShareMessageSelectWindow>(
            engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f));
        return m_pWindow;
    }

    // The list's rows once the opening has run.
    std::vector<ShareMessageRowView*> rows() const
    {
        // Needs an open window. Before the opening has ended the result is empty, so callers
        // advance the harness first.
        std::vector<ShareMessageRowView*> views;
        auto* pScroller = m_pWindow->getLayoutRoot()->findChildComponentByName<jqv::gui::Scroller>(
            "share_message_selector_scroller");
        for (const auto& row : pScroller->getRows()) {
            views.push_back(dynamic_cast<ShareMessageRowView*>(row.second.get()));
        }
        return views;
    }

    std::string remainingText() const
    {
        return m_pWindow->getLayoutRoot()
            ->findChildComponentByName<jqv::gui::Label>("remaining_count_message_label")
            ->getText();
    }

    void logIn() { m_game.login(); }

    // The advertised-application requests the server received.
    std::vector<std::pair<unsigned, int>> requests() const
    {
        std::vector<std::pair<unsigned, int>> found;
        // The reader is copied because reading moves it forward. The fields must be read in the
        // order they were written, the request ID and then the kind. Each call decodes everything
        // sent so far, so it can be polled.
        for (GameProcedureReader reader : m_game.sent(Ids::FUNCTION_ID_C_GMCL_ADVERTISED_APPLICATION)) {
            const unsigned id = reader.u32();
            found.emplace_back(id, reader.i32());
        }
        return found;
    }

    // Taps the first row and answers the confirmation with the button of the name.
    void shareFirstRow(const char* answer)
    {
        // The 0.8 s cover loading the messages, the opening and the staging of the rows. A failed
        // ASSERT in this helper returns from the helper only, and the calling test goes on.
        harness().runFor(0.8);
        ASSERT_FALSE(rows().empty());
        tapOn(rows()[0]->findChildComponentByName<jqv::gui::Button>("background"));
        // The confirmation needs time to appear before its button can be found and tapped.
        harness().runFor(0.5);
        auto* pButton =
            NotifyWindow::getAddTargetLayer(0)->findChildComponentByName<jqv::gui::Component>(answer);
        ASSERT_NE(pButton, nullptr);
        tapOn(pButton);
        harness().runFor(0.3);
    }

    void answerRequest(unsigned id)
    {
        GmClProto::t_AdvertisedApplicationResponseInfo answer;
        // The answer repeats the ID of the request, by which the window finds the invitation that
        // is waiting for it.
        answer.tRequestInfo.uRequestId = id;
        answer.tRequestInfo.iKind = ShareMessageSelectWindow::kAdvertisedKind;
        m_game.peer().sendGameProcedure(
            procedure(Ids::FUNCTION_ID_C_GMCL_ADVERTISED_APPLICATION_Response, answer));
    }

    static void setRewards(int count, int maximum)
    {
        GmClProto::t_AdvertisedApplicationRewardInfo info;
        info.iAdvertisedCount = count;
        info.iMaxAdvertisedRewardCount = maximum;
        // There are three rewards whatever the maximum is, with counts 1 to 3, so a test can
        // compare the count with each icon. The model is fed directly, without the server.
        for (int reward = 1; reward <= 3; ++reward) {
            info.arrIconInfo.add(snstest::reward(reward, 0, 10));
        }
        AdvertisedApplicationReward::getInstance()->receiveAdvertisedRewardUpdate(info);
    }

    testkit::ScopedApplication m_application{testkit::ScopedApplication::Values{}};
    testkit::ScopedPort<jqv::sns::ReceiptNotifyPort> m_receipt{std::make_unique<RecordingReceiptNotify>()};
    testkit::LoggedInGame m_game{harness()};
    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
    std::shared_ptr<ShareMessageSelectWindow> m_pWindow;
    std::vector<std::string> m_invitations;
    std::vector<std::string> m_events;
};

TEST_F(ShareMessageSelectWindowTest, TheListShowsAfterTheOpeningWithEveryPlaceholderFilled)
{
    startWindows();
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_FALSE(m_pWindow->hasAttribute(jqv::gui::kWindowAttribute_Opaque));
    // The file arrives within a few frames, the opening takes 0.4 s.
    harness().runFor(0.3);
    EXPECT_TRUE(rows().empty());
    harness().runFor(0.2);
    const std::vector<ShareMessageRowView*> views = rows();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->getRow()->message, "Join me on world Ten!");
    // This message holds the same placeholder twice, which shows that every occurrence is filled
    // and not just the first.
    EXPECT_EQ(views[1]->getRow()->message, "Play: https://jump.example/app https://jump.example/app");
    // The footer begins with a space because it is appended directly to the message when the
    // invitation is sent. The row's label shows the message without it.
    EXPECT_EQ(views[0]->getRow()->footer, " https://jump.example/app (Ten)");
    EXPECT_EQ(views[0]->findChildComponentByName<jqv::gui::Label>("message")->getText(),
              "Join me on world Ten!");
    // Each row stages in, one after the other.
    for (ShareMessageRowView* pView : views) {
        EXPECT_EQ(pView->getNumberOfRunningActions(), 1u);
    }
    harness().runFor(0.5);
    for (ShareMessageRowView* pView : views) {
        EXPECT_TRUE(pView->isVisible());
        EXPECT_EQ(pView->getOpacity(), 255);
        EXPECT_EQ(pView->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ShareMessageSelectWindowTest, WithoutTheCurrentHostTheWorldNumberIsEmpty)
{
    // This undoes the host loaded in the constructor. The placeholder is then replaced by nothing
    // and does not stay in the text.
    HostEntry::clear();
    startWindows();
    ASSERT_NE(openWindow(), nullptr);
    harness().runFor(0.8);
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0]->getRow()->message, "Join me on world !");
}

TEST_F(ShareMessageSelectWindowTest, TheRemainingCountShowsTheFormatOrTheAllAcquiredText)
{
    startWindows();
    // One of three invitations is done, so the text must say 2.
    setRewards(1, 3);
    ASSERT_NE(openWindow(), nullptr);
    harness().runFor(0.8);
    EXPECT_EQ(remainingText(), "2 more invitations are rewarded");

    setRewards(3, 3);
    // The text is rebuilt by a direct call, after the state has changed under the open window.
    m_pWindow->setupRemainingCountMessage();
    EXPECT_EQ(remainingText(), "Every reward is yours");
}

TEST_F(ShareMessageSelectWindowTest, ADownloadedFormatOfAnotherShapeIsRefusedAndTheNumberShown)
{
    std::string messages = snstest::kShareMessages;
    // Both strings are seven characters long, so only the conversion changes. Formatting an
    // integer with %s would make it be read as a pointer, which is why such a format must be
    // refused.
    messages.replace(messages.find("%d more"), 7, "%s more");
    startWindows(messages);
    setRewards(0, 2);
    ASSERT_NE(openWindow(), nullptr);
    harness().runFor(0.8);
    EXPECT_EQ(remainingText(), "2 more invitations are rewarded");
    // The fallback text equals the one from the normal file, so this log line is what proves that
    // the downloaded format was refused.
    EXPECT_TRUE(log().contains("the remaining count format is not one integer conversion"));
}

TEST_F(ShareMessageSelectWindowTest, ABrokenFileLeavesTheListEmptyAndTheWindowUsable)
{
    // The second message is a number, and the confirmation text is absent.
    startWindows(R"({"jumpto_url": "u", "footer_message": "f", "messages": ["one", 2, "three"]})");
    ASSERT_NE(openWindow(), nullptr);
    harness().runFor(0.8);
    // One row and not two: parsing stops at the number, so the string after it is not added, while
    // what was read before it stays.
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_TRUE(log().contains("[ShareMessageSelectWindow][parseShareMessages] jsonValue error : "));
    EXPECT_TRUE(log().contains("[ShareMessageSelectWindow][open] Failed to get confirm_to_share_message."));
    m_pWindow->close();
    harness().runFor(0.3);
    EXPECT_FALSE(jqv::gui::WindowManager::isExists(m_pWindow));
}

TEST_F(ShareMessageSelectWindowTest, YesCountsTheInvitationAndTheAnswerSendsItAndCloses)
{
    startWindows();
    logIn();
    ASSERT_NE(openWindow(), nullptr);
    shareFirstRow("BtnYes");
    // The request travels through the session to the peer, so the test polls for it, with a limit,
    // and does not count on a fixed delay.
    ASSERT_TRUE(harness().runUntil([&] { return !requests().empty(); }, 100000));
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second, 2);
    EXPECT_TRUE(log().contains("[AppsFlyer] Send Invite Friend"));
    EXPECT_EQ(m_events, std::vector<std::string>{"invite friend"});
    // The event has been reported at this point, but the invitation itself still waits for the
    // server.
    EXPECT_TRUE(m_invitations.empty());

    // The first answer carries a foreign ID and must be ignored. If it were accepted as well, the
    // list below would hold a second invitation.
    answerRequest(sent[0].first + 100);
    answerRequest(sent[0].first);
    ASSERT_TRUE(harness().runUntil([&] { return !m_invitations.empty(); }, 100000));
    // The message and footer are joined into one text, and nothing follows the bar because the
    // title is empty.
    EXPECT_EQ(m_invitations,
              std::vector<std::string>{"Join me on world Ten! https://jump.example/app (Ten)|"});
    harness().runFor(0.3);
    EXPECT_FALSE(jqv::gui::WindowManager::isExists(m_pWindow));
}

TEST_F(ShareMessageSelectWindowTest, NoSendsNothing)
{
    startWindows();
    logIn();
    ASSERT_NE(openWindow(), nullptr);
    shareFirstRow("BtnNo");
    // The extra time would let a late request show up before the checks.
    harness().runFor(0.3);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(jqv::gui::WindowManager::isExists(m_pWindow));
}

TEST_F(ShareMessageSelectWindowTest, ADisconnectionDropsTheWaitingInvitationAndTheWindowStays)
{
    startWindows();
    logIn();
    ASSERT_NE(openWindow(), nullptr);
    shareFirstRow("BtnYes");
    ASSERT_TRUE(harness().runUntil([&] { return !requests().empty(); }, 100000));
    // The binder holds the invitation until its answer arrives. The disconnection must drop it at
    // once, before another frame runs, because no answer can come any more.
    EXPECT_EQ(m_pWindow->getRequestBinder()->waitingCount(), 1u);
    jqv::NetworkManager::getInstance()->disconnectedFromServer();
    EXPECT_EQ(m_pWindow->getRequestBinder()->waitingCount(), 0u);
    harness().runFor(0.3);
    EXPECT_TRUE(m_invitations.empty());
    EXPECT_TRUE(jqv::gui::WindowManager::isExists(m_pWindow));
}

TEST_F(ShareMessageSelectWindowTest, WithoutAConnectionTheInvitationIsNotAskedFor)
{
    startWindows();
    // Without logIn() there is no connection. The confirmation still appears and can be answered,
    // but nothing may be left waiting in the binder.
    ASSERT_NE(openWindow(), nullptr);
    shareFirstRow("BtnYes");
    EXPECT_TRUE(log().contains("no game server connection: the invitation is not sent"));
    EXPECT_EQ(m_pWindow->getRequestBinder()->waitingCount(), 0u);
    EXPECT_TRUE(jqv::gui::WindowManager::isExists(m_pWindow));
}

TEST_F(ShareMessageSelectWindowTest, TheBackKeyClosesWithTheClosingAnimation)
{
    startWindows();
    ASSERT_NE(openWindow(), nullptr);
    harness().runFor(0.8);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    m_pWindow->onKeypadClicked(&back);
    // After 0.05 s the closing animation is still running, so the window must exist. By 0.35 s in
    // total it has to be gone.
    harness().runFor(0.05);
    EXPECT_TRUE(jqv::gui::WindowManager::isExists(m_pWindow));
    harness().runFor(0.3);
    EXPECT_FALSE(jqv::gui::WindowManager::isExists(m_pWindow));
    EXPECT_TRUE(log().contains("WindowManager: closeWindow<"));
}

TEST_F(ShareMessageSelectWindowTest, TheSwitchShowsAndStoresTheRewardNotification)
{
    auto& receipt = static_cast<RecordingReceiptNotify&>(*m_receipt);
    // This is set before the window opens, because the toggle takes its state from the port at
    // that time.
    receipt.enabled = false;
    startWindows();
    ASSERT_NE(openWindow(), nullptr);
    jqv::gui::ToggleButton* pToggle = m_pWindow->getSwitchReceiptNotifyToggleButton();
    ASSERT_NE(pToggle, nullptr);
    // The toggle is inverted: selected means that notifications are off.
    EXPECT_TRUE(pToggle->isSelected());
    EXPECT_EQ(pToggle->getContentSize(), engine::Size(80, 40));
    harness().runFor(0.8);

    tapOn(pToggle);
    harness().runFor(0.1);
    EXPECT_FALSE(pToggle->isSelected());
    tapOn(pToggle);
    harness().runFor(0.1);
    // The first tap deselects the toggle and stores 1, the second selects it again and stores 0.
    EXPECT_EQ(receipt.saved, (std::vector<std::string>{"1", "0"}));
}

TEST_F(ShareMessageSelectWindowTest, TheRewardIconsAreMarkedAcquiredUpToTheInvitationCount)
{
    startWindows();
    // The rewards are set before opening, since the window builds its icons while it is created
    // and the test reads them without running a frame.
    setRewards(2, 3);
    ASSERT_NE(openWindow(), nullptr);
    auto* pGroup =
        m_pWindow->getLayoutRoot()->findChildComponentByName<jqv::gui::Group>("share_reward_icon_group");
    std::vector<bool> acquired;
    for (engine::Node* pChild : pGroup->getChildren()) {
        // The group may hold other children, so only the reward icons are collected.
        if (auto* pIcon = dynamic_cast<jqv::sns::AdvertisedApplicationRewardIcon*>(pChild)) {
            acquired.push_back(
                pIcon->findChildComponentByName<jqv::gui::Image>("imageAcquired")->isVisible());
        }
    }
    // With two invitations done, the rewards for counts 1 and 2 are marked and the one for count 3
    // is not.
    EXPECT_EQ(acquired, (std::vector<bool>{true, true, false}));
}

TEST_F(ShareMessageSelectWindowTest, TheTouchBlockerCoversTheScreenWhateverTheWindowsScale)
{
    startWindows();
    // Half the usual size, 360 of 720 and 552 of 1104, scales the window by 0.5. The blocker,
    // being its child, needs a scale of 2 so that the product is 1 and it still covers the screen.
    auto pWindow = jqv::gui::WindowManager::createWindowDirect<ShareMessageSelectWindow>(
        engine::Rect(0.0f, 0.0f, 360.0f, 552.0f));
    ASSERT_NE(pWindow, nullptr);
    m_pWindow = pWindow;
    jqv::gui::Component* pBlocker = pWindow->getTouchBlocker();
    EXPECT_FLOAT_EQ(pWindow->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(pBlocker->getScaleX() * pWindow->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(pBlocker->getScaleY() * pWindow->getScaleY(), 1.0f);
    EXPECT_EQ(pBlocker->getContentSize(), engine::Size(721, 1281));
}

TEST_F(ShareMessageSelectWindowTest, ALayoutWithoutTheSwitchGroupMakesNoWindow)
{
    std::string selector = snstest::kShareSelectorLayout;
    // The 24 is the length of the group's name, so just the name is exchanged and the layout stays
    // valid. The lookup of the group then fails, and no window is made.
    selector.replace(selector.find("groupSwitchReceiptNotify"), 24, "somethingElse");
    startWindows(snstest::kShareMessages, selector);
    EXPECT_EQ(openWindow(), nullptr);
}

} // namespace
