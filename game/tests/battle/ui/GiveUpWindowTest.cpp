// The give-up window: its offer text from the text table, and the give-up request its button sends
// to the scripted game server through the battle's give-up handler.
#include "../CommandFixture.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/CheckedFormat.h"
#include "battle/BattleGiveUpHandler.h"
#include "battle/BattleSystem.h"
#include "battle/ui/GiveUpWindow.h"
#include "engine/text/TextLabel.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "network/port/OwnPort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/localize/LocalizeText.h"

#include "base/json11/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::GiveUpWindow;
using jqv::gui::WindowManager;
using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// The give-up offer is followed from the server's time limit to the request that answers it. The
// limit is turned into text with a format from the localized table, the window opens through
// BattleSystem and the give-up handler, and a tap on its button sends a request whose fields are
// read back from the scripted server. The fixture variants differ in the storage files they
// supply: with a format, without the text key, or without the button pictures. Those files and the
// format must be settled before the fixture is constructed.
constexpr const char* kTableFile = "json_resource/battle_texts.json";
// The same table as kTableFile, with the leading ./ under which LocalizeText is asked to load it.
constexpr const char* kTable = "./json_resource/battle_texts.json";

// Read by giveUpFiles while the base fixture is being constructed, so a suite has to set it
// earlier than any test body or derived constructor could.
std::string s_offerFormat;

void giveUpFiles(resourcetest::StorageContents& files)
{
    for (const char* pPath : {GiveUpWindow::kButtonPath, GiveUpWindow::kButtonCoverPath}) {
        files.file(pPath, avatartest::png(40, 40, {200, 200, 200, 255}));
    }
    json11::Json::object texts;
    // An empty format leaves the key out altogether instead of storing an empty text, which gives
    // the missing-key test its case.
    if (!s_offerFormat.empty()) {
        texts["giveupText"] = s_offerFormat;
    }
    files.file(kTableFile, json11::Json(json11::Json::object{{"battle_escape_texts", texts}}).dump());
}

void giveUpFilesWithoutButton(resourcetest::StorageContents& files)
{
    // The table is valid but empty, so the absent pictures are what stops the window from being
    // made.
    files.file(kTableFile, "{}");
}

// Reads a 64-bit id sent as two 32-bit halves, high half first: 1 then 2 gives 0x100000002. Each
// half is made unsigned before widening, because a negative low half would otherwise spread its
// sign over the high one. Separate statements fix the order of the two reads.
std::uint64_t pairOf(testkit::GameProcedureReader& reader)
{
    const auto high = static_cast<std::uint32_t>(reader.i32());
    const auto low = static_cast<std::uint32_t>(reader.i32());
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

class GiveUpWindowTest : public battletest::CommandFixture {
protected:
    // The base takes the file callback because it fills the storage. m_server and m_own are built
    // after the base and before this body, so the harness and the own port are ready for use here.
    explicit GiveUpWindowTest(const AddFiles& files = &giveUpFiles) : CommandFixture(nullptr, files)
    {
        jqv::LocalizeText::initialize({kTable});
        (*m_own).setLoginCUID(kHero);
        // The handler is set up once the own character is known; a test that changes the login uid
        // has to call init() again.
        jqv::BattleSystem::getGiveUpHandler()->init();
        WindowManager::initialize();
        m_pWindows = jqv::cc_make_shared(jqv::gui::Window::create());
        m_pWindows->setContentSize(m_harness.director().getVisibleSize());
        m_harness.scene().addChild(m_pWindows.get(), 2);
        WindowManager::linkToRender(m_pWindows);
    }

    ~GiveUpWindowTest() override
    {
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        m_pWindows->removeFromParent();
        WindowManager::terminate();
        jqv::LocalizeText::terminate();
    }

    // Takes both steps of an offer: popUpGiveUpWindow leaves it pending and pullGiveUpWindow opens
    // it. Returns null if no window is found within 10 frames.
    std::shared_ptr<GiveUpWindow> open(std::uint64_t limit)
    {
        jqv::BattleSystem::popUpGiveUpWindow(kHero, limit);
        jqv::BattleSystem::pullGiveUpWindow();
        std::shared_ptr<GiveUpWindow> pWindow;
        m_harness.runUntil(
            [&pWindow] {
                pWindow = WindowManager::searchWindow<GiveUpWindow>();
                return pWindow != nullptr;
            },
            10);
        return pWindow;
    }

    // m_server holds on to the base's harness. Members are destroyed before the base, so the
    // harness is still there when the server goes.
    testkit::LoggedInGame m_server{m_harness};
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnPort>()};
    std::shared_ptr<jqv::gui::Window> m_pWindows;
};

class GiveUpWindowFormatTest : public GiveUpWindowTest {
protected:
    // Suite setup runs before the first fixture object exists, in time for giveUpFiles. Clearing
    // the format afterwards keeps the missing-key test independent of the order of suites.
    static void SetUpTestSuite() { s_offerFormat = "Give up? %llu min"; }
    static void TearDownTestSuite() { s_offerFormat.clear(); }
};

class GiveUpWindowWithoutButtonTest : public GiveUpWindowTest {
protected:
    GiveUpWindowWithoutButtonTest() : GiveUpWindowTest(&giveUpFilesWithoutButton) {}
};

TEST_F(GiveUpWindowFormatTest, ShowsTheLimitInWholeMinutes)
{
    // Limits are milliseconds, and the division by 60000 drops the remainder: 119999 gives 1 and
    // 59999 gives 0.
    const struct {
        std::uint64_t limit;
        const char* text;
    } cases[] = {
        {59999, "Give up? 0 min"},
        {60000, "Give up? 1 min"},
        {119999, "Give up? 1 min"},
        {600000, "Give up? 10 min"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(GiveUpWindow::offerText(test.limit), test.text) << test.limit;
    }
}

TEST_F(GiveUpWindowFormatTest, AFormatWithOtherConversionsIsShownAsItIs)
{
    // %s and %n expect pointers, which a lone integer cannot supply. The whole string therefore
    // comes back unformatted, and even its %llu is not filled with 3.
    const std::string hostile = "%s %n %llu";
    EXPECT_EQ(jqv::checked_format::formatInteger64(hostile, 3).text, hostile);
}

TEST_F(GiveUpWindowTest, WithoutTheKeyTheTextIsEmpty)
{
    EXPECT_EQ(GiveUpWindow::offerText(120000), "");
}

TEST_F(GiveUpWindowFormatTest, TheBackKeyLeavesItOpenAndTheButtonSendsTheGiveUpRequestOnce)
{
    // The request goes over the game connection, so the login comes before the tap.
    m_server.login();
    const std::shared_ptr<GiveUpWindow> pWindow = open(180000);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getText()->getTextLabel()->getString(), "Give up? 3 min");
    EXPECT_TRUE(pWindow->getBoard()->isVisible()) << "shown on entering the scene";

    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    m_harness.step(5);
    EXPECT_EQ(WindowManager::searchWindow<GiveUpWindow>(), pWindow);

    jqv::gui::Button& button = *pWindow->getButton();
    m_harness.runFor(0.5);
    const engine::Size size = button.getContentSize();
    // convertToWorldSpace takes a point in the button's own space, so half its size is the centre
    // wherever the window has placed it.
    m_harness.tap(button.convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_GIVE_UP_REQ, 1));
    // The first press disables and darkens the button. The second tap on the same spot then shows
    // that this really stops another request.
    EXPECT_FALSE(button.isTouchEnabled());
    EXPECT_EQ(button.getNormalComponent()->getColor(), engine::Color3B(175, 175, 175));
    m_harness.tap(button.convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f)));
    m_harness.runFor(0.5);
    ASSERT_EQ(m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_GIVE_UP_REQ).size(), 1u);

    testkit::GameProcedureReader reader =
        m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_GIVE_UP_REQ).front();
    // The reads must follow the order of the message: three id pairs and one 32-bit index. atEnd()
    // then proves that nothing else was sent.
    EXPECT_EQ(pairOf(reader), 0u) << "battle";
    EXPECT_EQ(pairOf(reader), kBoutUid);
    EXPECT_EQ(pairOf(reader), kHero);
    EXPECT_EQ(reader.i32(), 0) << "request index";
    EXPECT_TRUE(reader.atEnd());

    jqv::BattleSystem::closeGiveUpWindow(kHero);
    EXPECT_TRUE(
        m_harness.runUntil([] { return WindowManager::searchWindow<GiveUpWindow>() == nullptr; }, 10));
}

TEST_F(GiveUpWindowWithoutButtonTest, IsNotMadeWithoutItsButtonPictures)
{
    EXPECT_EQ(GiveUpWindow::create(jqv::BattleSystem::getGiveUpHandler(),
                                   static_cast<jqv::gui::Component::EventAction>(
                                       &jqv::BattleGiveUpHandler::callbackConfirmGiveUp),
                                   60000),
              nullptr);
}

// An own character of uid 0 is as much the own character: its pending offer opens when pulled.
TEST_F(GiveUpWindowTest, APendingOfferForTheOwnCharacterOfUidZeroOpensWhenPulled)
{
    (*m_own).setLoginCUID(0);
    // The fixture prepared the handler for kHero, so it is prepared again for uid 0.
    jqv::BattleSystem::getGiveUpHandler()->init();
    jqv::BattleSystem::popUpGiveUpWindow(0, 60000);
    ASSERT_TRUE(jqv::BattleSystem::getGiveUpHandler()->isPending());
    jqv::BattleSystem::pullGiveUpWindow();
    EXPECT_TRUE(
        m_harness.runUntil([] { return WindowManager::searchWindow<GiveUpWindow>() != nullptr; }, 10));
    // Pulling uses the offer up, so a later pull has nothing left to open.
    EXPECT_FALSE(jqv::BattleSystem::getGiveUpHandler()->isPending());
}

} // namespace
