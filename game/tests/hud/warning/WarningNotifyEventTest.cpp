#include "../FrontHudFiles.h"
#include "../GameServerFixture.h"
#include "../HudLayoutFiles.h"
#include "../HudResourceFixture.h"
#include "../LocalBaseUrls.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/HudServerCommands.h"
#include "hud/InformationBar.h"
#include "hud/LayoutLayerFrontHUD.h"
#include "hud/port/OwnCharacterPort.h"
#include "hud/task/FieldEffectController.h"
#include "hud/warning/AccountBanWarningContentsWindow.h"
#include "hud/warning/AllowedLoginWarningContentsWindow.h"
#include "hud/warning/BaseWarningContentsWindow.h"
#include "hud/warning/CharacterWarningContentsWindow.h"
#include "hud/warning/ChatWarningContentsWindow.h"
#include "hud/warning/WarningNotifyEvent.h"
#include "hud/warning/WarningWindow.h"
#include "network/authentication/Authentication.h"
#include "network/authentication/StoredValues.h"
#include "network/hostentry/HostEntry.h"
#include "network/port/ServerCommandPort.h"

#include "engine/loop/Director.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/UserDefaults.h"
#include "engine/testing/PictureFiles.h"
#include "testing/http/HttpServer.h"
#include "testing/peer/GameProcedureWriter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using jqv::gui::WindowManager;
using testkit::GameProcedureWriter;

constexpr std::uint32_t kSendWarning = 0xb6ef3dfd;
constexpr std::uint32_t kConfirmWarning = 0x29c652fd;
constexpr std::uint32_t kConfirmWarningResponse = 0x161902f4;
constexpr const char* kLayouts[] = {
    jqv::CharacterWarningContentsWindow::kLayoutFile, jqv::ChatWarningContentsWindow::kLayoutFile,
    jqv::AccountBanWarningContentsWindow::kLayoutFile, jqv::AllowedLoginWarningContentsWindow::kLayoutFile};

class NamedOwner : public jqv::OwnCharacterPort {
public:
    std::string getName() const override { return "Ariadne"; }
};

std::string warning(std::uint32_t id, int kind, const std::string& message, const std::string& auxiliary = "")
{
    return GameProcedureWriter(kSendWarning).u32(id).i32(kind).text(message).text(auxiliary).i32(3).bytes();
}

// The presentation queue running on the field's frames, the warning layouts loaded, the server's
// commands reaching the HUD, and the game server on a scripted peer.
class WarningNotifyEventTest : public HudResourceFixture {
protected:
    explicit WarningNotifyEventTest(bool withCharacterLayout = true)
    {
        resourcetest::StorageContents package;
        package.file(jqv::gui::ScrollArea::kDefaultBarImagePath, png(6, 30))
            .file(jqv::gui::ScrollArea::kDefaultBaseImagePath, png(6, 30));
        for (const char* pPath : kLayouts) {
            if (withCharacterLayout ||
                std::string(pPath) != jqv::CharacterWarningContentsWindow::kLayoutFile) {
                package.file(pPath, hudlayouts::text("warningWindow.lua"));
            }
        }
        startWith(hudfiles::addFrontHud(package));
        hudlayouts::openLua();
        m_pWindows = jqv::cc_make_shared(addRoot());
        WindowManager::linkToRender(m_pWindows);
        jqv::FieldEffectController::initialize();
        jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Running);
        engine::Director::getInstance().getScheduler().scheduleUpdate(
            m_pWindows.get(), 0, false, [](float dt) { jqv::FieldEffectController::update(dt); });
        m_server.logIn();
    }

    ~WarningNotifyEventTest() override
    {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(m_pWindows.get());
        WindowManager::terminateAllWindowSync();
        jqv::FieldEffectController::terminate();
        WindowManager::unlinkToRender();
        m_pWindows->removeFromParent();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        for (std::uint32_t id : m_ids) {
            jqv::WarningNotifyEvent::getInstance()->deleteEvent(id);
        }
    }

    static std::string png(int width, int height)
    {
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 128);
        const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
        return std::string(bytes.begin(), bytes.end());
    }

    std::shared_ptr<jqv::WarningWindow> receive(std::uint32_t id, int kind, const std::string& message,
                                                const std::string& auxiliary = "")
    {
        m_server.peer().sendGameProcedure(warning(id, kind, message, auxiliary));
        harness().runUntil([] { return WindowManager::searchWindow<jqv::WarningWindow>() != nullptr; }, 600);
        return WindowManager::searchWindow<jqv::WarningWindow>();
    }

    void answer(std::uint32_t id, int result)
    {
        m_server.peer().sendGameProcedure(
            GameProcedureWriter(kConfirmWarningResponse).u32(id).i32(result).bytes());
    }

    void tapClose(const jqv::WarningWindow& window)
    {
        jqv::gui::Button* pButton = window.getContents()->getCloseButton();
        harness().tap(pButton->convertToWorldSpace(
            engine::Vec2(pButton->getContentSize().width / 2.0f, pButton->getContentSize().height / 2.0f)));
    }

    int countOf(const std::string& text) const
    {
        const std::vector<std::string> lines = const_cast<WarningNotifyEventTest*>(this)->log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    template <class T> T* part(const jqv::WarningWindow& window, const char* name)
    {
        return window.getContents()->getRoot()->findChildComponentByName<T>(name);
    }

    testkit::ScopedPort<jqv::ServerCommandPort> m_commands{std::make_unique<jqv::HudServerCommands>()};
    testkit::ScopedPort<jqv::OwnCharacterPort> m_owner{std::make_unique<NamedOwner>()};
    GameServerFixture m_server{harness()};
    std::shared_ptr<jqv::gui::Component> m_pWindows;
    // Every warning a test sent; the pending list is process-wide.
    std::vector<std::uint32_t> m_ids{3, 5, 6, 7, 8, 9, 12, 21, 41, 42};
};

TEST_F(WarningNotifyEventTest, TheCloseButtonConfirmsOnlyAfterTwoSecondsAndResultOneCloses)
{
    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(41, 1, "You broke a rule.");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "characterNameLabel")->getText(), "Ariadne");
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "mainTextLabel")->getText(), "You broke a rule.");

    tapClose(*pWindow);
    harness().runFor(1.0);
    tapClose(*pWindow);
    harness().runFor(1.1);
    EXPECT_TRUE(m_server.received(kConfirmWarning).empty());

    tapClose(*pWindow);
    ASSERT_TRUE(m_server.waitFor(kConfirmWarning, 1));
    testkit::GameProcedureReader confirm = m_server.received(kConfirmWarning).front();
    EXPECT_EQ(confirm.u32(), 41u);
    EXPECT_EQ(confirm.i32(), 1);
    EXPECT_TRUE(confirm.boolean());
    EXPECT_TRUE(confirm.atEnd());
    EXPECT_FALSE(pWindow->getContents()->getCloseButton()->isEnabled());

    answer(41, 1);
    ASSERT_TRUE(
        harness().runUntil([] { return WindowManager::searchWindow<jqv::WarningWindow>() == nullptr; }, 600));
    harness().step(2);
    EXPECT_EQ(jqv::WarningNotifyEvent::getInstance()->getPendingCount(), 0u);
    EXPECT_FALSE(jqv::FieldEffectController::isExistPlayingTask());
}

TEST_F(WarningNotifyEventTest, ResultZeroGivesTheButtonBackAndResultTwoCloses)
{
    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(7, 2, "Chat is restricted.", "For a day.");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "subMessageLabel")->getText(), "For a day.");
    EXPECT_TRUE(part<jqv::gui::Group>(*pWindow, "subMessageAreaFrame")->isVisible());
    harness().runFor(2.1);
    tapClose(*pWindow);
    ASSERT_TRUE(m_server.waitFor(kConfirmWarning, 1));
    testkit::GameProcedureReader confirm = m_server.received(kConfirmWarning).front();
    EXPECT_EQ(confirm.u32(), 7u);
    EXPECT_EQ(confirm.i32(), 2);

    answer(7, 0);
    ASSERT_TRUE(
        harness().runUntil([&] { return pWindow->getContents()->getCloseButton()->isEnabled(); }, 600));
    EXPECT_NE(WindowManager::searchWindow<jqv::WarningWindow>(), nullptr);

    tapClose(*pWindow);
    ASSERT_TRUE(m_server.waitFor(kConfirmWarning, 2));
    answer(7, 2);
    EXPECT_TRUE(
        harness().runUntil([] { return WindowManager::searchWindow<jqv::WarningWindow>() == nullptr; }, 600));
}

TEST_F(WarningNotifyEventTest, TheSameRequestTwiceShowsOneWindowAndKindZeroIsOnlyLogged)
{
    m_server.peer().sendGameProcedure(warning(9, 0, "unknown"));
    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(5, 1, "first");
    ASSERT_NE(pWindow, nullptr);
    m_server.peer().sendGameProcedure(warning(5, 1, "again"));
    // A later warning marks the point at which the repeat has been handled.
    m_server.peer().sendGameProcedure(warning(6, 1, "later"));
    ASSERT_TRUE(harness().runUntil(
        [] { return jqv::WarningNotifyEvent::getInstance()->getPendingCount() == 2; }, 600));

    EXPECT_EQ(jqv::FieldEffectController::getWaitingTaskCount(), 1u);
    EXPECT_EQ(countOf("undefined WarningWindowType."), 1);
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "mainTextLabel")->getText(), "first");
}

TEST_F(WarningNotifyEventTest, AWarningWhoseWaitingTaskARelogInThrewAwayIsShownWhenTheServerSendsItAgain)
{
    jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Stopped);
    m_server.peer().sendGameProcedure(warning(9, 1, "waiting"));
    ASSERT_TRUE(
        harness().runUntil([] { return jqv::FieldEffectController::getWaitingTaskCount() == 1; }, 600));
    jqv::FieldEffectController::clear();
    jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Running);

    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(9, 1, "waiting");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(jqv::WarningNotifyEvent::getInstance()->getPendingCount(), 1u);
}

TEST_F(WarningNotifyEventTest, TheBackKeyLeavesTheWarningOpen)
{
    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(3, 1, "stay");
    ASSERT_NE(pWindow, nullptr);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    harness().step(3);
    EXPECT_NE(WindowManager::searchWindow<jqv::WarningWindow>(), nullptr);
}

TEST_F(WarningNotifyEventTest, AChatWarningWithoutAnAuxiliaryMessageHidesItsSubMessageArea)
{
    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(8, 2, "Chat is restricted.");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_FALSE(part<jqv::gui::Group>(*pWindow, "subMessageAreaFrame")->isVisible());
    auto* pScroll = part<jqv::gui::ScrollArea>(*pWindow, "mainTextScroll");
    EXPECT_LE(pScroll->getContentSize().height, jqv::BaseWarningContentsWindow::kMaxTextHeight);
    EXPECT_EQ(pScroll->getScrollBarType(), jqv::gui::ScrollArea::kScrollBar_Invisible);
}

TEST_F(WarningNotifyEventTest, ALongTextScrollsInAnAreaOfAtMost154WithItsBarShown)
{
    std::string text = "line";
    for (int line = 0; line < 20; ++line) {
        text += "\nline";
    }
    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(12, 1, text);
    ASSERT_NE(pWindow, nullptr);
    auto* pScroll = part<jqv::gui::ScrollArea>(*pWindow, "mainTextScroll");
    EXPECT_FLOAT_EQ(pScroll->getContentSize().height, jqv::BaseWarningContentsWindow::kMaxTextHeight);
    EXPECT_EQ(pScroll->getScrollBarType(), jqv::gui::ScrollArea::kScrollBar_Visible);
}

class WarningWithoutLayoutTest : public WarningNotifyEventTest {
protected:
    WarningWithoutLayoutTest() : WarningNotifyEventTest(false) {}
};

TEST_F(WarningWithoutLayoutTest, AWarningWhoseWindowCannotBeBuiltEndsItsTask)
{
    m_server.peer().sendGameProcedure(warning(21, 1, "lost"));
    ASSERT_TRUE(harness().runUntil(
        [&] { return countOf("The warning window of type 1 could not be built.") == 1; }, 600));
    harness().step(2);
    EXPECT_EQ(countOf("Failed to load [WarningContents] file. gui/warning/characterWarningWindow.lua"), 1);
    EXPECT_EQ(jqv::WarningNotifyEvent::getInstance()->getPendingCount(), 0u);
    EXPECT_FALSE(jqv::FieldEffectController::isExistPlayingTask());
    EXPECT_EQ(WindowManager::searchWindow<jqv::WarningWindow>(), nullptr);
}

TEST_F(WarningNotifyEventTest, AnAccountBanClosesAtOnceOnItsCloseButtonAndReportsTheClose)
{
    int closed = 0;
    jqv::WarningReceiveInfo info;
    info.kind = 3;
    info.message = "This account is banned.";
    ASSERT_TRUE(jqv::WarningWindow::requestOpen(
        3, [&closed] { ++closed; }, jqv::WarningWindowParam::fromReceiveInfo(info)));
    harness().step();
    const std::shared_ptr<jqv::WarningWindow> pWindow = WindowManager::searchWindow<jqv::WarningWindow>();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "mainTextLabel")->getText(), "This account is banned.");
    harness().runFor(2.1);
    tapClose(*pWindow);
    EXPECT_TRUE(
        harness().runUntil([] { return WindowManager::searchWindow<jqv::WarningWindow>() == nullptr; }, 600));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(m_server.received(kConfirmWarning).empty());
}

// The same over the front HUD, with the account API on the local HTTP server and a host that
// authenticates with this device's saved account token.
class WarningOverFrontHudTest : public WarningNotifyEventTest {
protected:
    static constexpr const char* kHostEntry =
        R"({"world":[{"name":"w1","worldnumber":[1],"authentication":true}]})";

    WarningOverFrontHudTest()
    {
        engine::UserDefaults::destroyInstance();
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        EXPECT_TRUE(jqv::HostEntry::loadHostEntryFromText(kHostEntry, "w1"));
        jqv::authentication::Initialize();
        jqv::authentication::storeString(jqv::authentication::kAccountTokenKey, "ACCOUNT/7");
        hudfiles::startFrontHud();
        harness().runFor(0.2);
    }

    ~WarningOverFrontHudTest() override
    {
        WindowManager::terminateAllWindowSync();
        jqv::LayoutLayerFrontHUD::getInstance().terminate();
        jqv::authentication::Terminate();
        jqv::HostEntry::clear();
        engine::UserDefaults::destroyInstance();
    }

    // The bar's community and shop buttons both shown (true), both hidden (false), or neither.
    static std::optional<bool> barButtonsShown()
    {
        const jqv::InformationBar& bar = *jqv::DefaultFrontHUD::getInstance()->getInformationBar();
        const bool community =
            bar.getBtnCommunity()->isTouchEnabled() && bar.getBtnCommunity()->getOpacity() == 255;
        const bool shop = bar.getBtnShop()->isTouchEnabled() && bar.getBtnShop()->getOpacity() == 255;
        const bool hidden = !bar.getBtnCommunity()->isTouchEnabled() &&
                            bar.getBtnCommunity()->getOpacity() == 0 && !bar.getBtnShop()->isTouchEnabled() &&
                            bar.getBtnShop()->getOpacity() == 0;
        if (community && shop) {
            return true;
        }
        return hidden ? std::optional<bool>(false) : std::nullopt;
    }

    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{
        std::make_unique<LocalBaseUrls>(m_web.url("/api/"))};
};

TEST_F(WarningOverFrontHudTest, AViolationOrChatWarningHidesTheBarsCommunityAndShopButtonsWhileItShows)
{
    ASSERT_TRUE(jqv::DefaultFrontHUD::isInitialize());
    ASSERT_EQ(barButtonsShown(), std::optional<bool>(true));
    for (const int kind : {1, 2}) {
        const std::uint32_t id = 40 + static_cast<std::uint32_t>(kind);
        const std::shared_ptr<jqv::WarningWindow> pWindow = receive(id, kind, "Mind the rules.");
        ASSERT_NE(pWindow, nullptr) << kind;
        harness().runFor(0.2);
        EXPECT_EQ(barButtonsShown(), std::optional<bool>(false)) << kind;

        harness().runFor(2.0);
        tapClose(*pWindow);
        ASSERT_TRUE(m_server.waitFor(kConfirmWarning, static_cast<std::size_t>(kind))) << kind;
        answer(id, 1);
        ASSERT_TRUE(harness().runUntil(
            [] { return WindowManager::searchWindow<jqv::WarningWindow>() == nullptr; }, 600))
            << kind;
        harness().runFor(0.2);
        EXPECT_EQ(barButtonsShown(), std::optional<bool>(true)) << kind;
    }
}

TEST_F(WarningOverFrontHudTest, ABanOrAllowedLoginNoticeNamesTheAccountsCharacterAndLeavesTheBarAlone)
{
    testkit::HttpAnswer character;
    character.status = 200;
    character.body = R"([{"name":"Brannoc","level":"31"}])";
    m_web.answer("/api/character/ACCOUNT%2F7", character);
    for (const jqv::WarningWindowType type : {3U, 4U}) {
        jqv::WarningReceiveInfo info;
        info.kind = type;
        info.message = "Notice " + std::to_string(type);
        int closed = 0;
        ASSERT_TRUE(jqv::WarningWindow::requestOpen(
            type, [&closed] { ++closed; }, jqv::WarningWindowParam::fromReceiveInfo(info)));
        harness().step();
        const std::shared_ptr<jqv::WarningWindow> pWindow = WindowManager::searchWindow<jqv::WarningWindow>();
        ASSERT_NE(pWindow, nullptr) << type;
        auto* pName = part<jqv::gui::Label>(*pWindow, "characterNameLabel");
        EXPECT_TRUE(harness().runUntil([pName] { return pName->getText() == "Brannoc"; }, 100000)) << type;
        EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "mainTextLabel")->getText(), info.message);
        EXPECT_EQ(barButtonsShown(), std::optional<bool>(true)) << type;

        harness().runFor(2.1);
        tapClose(*pWindow);
        ASSERT_TRUE(harness().runUntil(
            [] { return WindowManager::searchWindow<jqv::WarningWindow>() == nullptr; }, 600))
            << type;
        EXPECT_EQ(closed, 1) << type;
    }
    EXPECT_EQ(m_web.requestCount(), 2U);
    EXPECT_FALSE(log().contains("ACCOUNT"));
}

} // namespace
