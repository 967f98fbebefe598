/*
 * Plays whole talks with the dialogue window. Pages are encoded by windowOpen, sent by the peer,
 * passed on by NpcDialogueRouting and shown by the window, whose answers are read back through
 * sent(). Messages, text writing and frame movements take several frames, so the tests run the
 * harness until a condition holds or for a fixed time. login() must come before anything is
 * served; the tests without it create the window directly.
 */
#include "NpcDialogueRouting.h"

// The NPC dialogue driven by the scripted game server on 127.0.0.1: encoded window-open and
// window-close messages through the session's receivers and the server-window routing, and the
// answers the server receives, byte for byte.
#include "npc/NpcDialogueWindow.h"

#include "../gui/GuiFixture.h"
#include "../resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "flash_text/TextAnime.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/TextInput.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "network/NetworkManager.h"
#include "network/field/WindowOpen.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "resource/ResourceManager.h"

#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/platform/TextInputDialog.h"
#include "engine/testing/PictureFiles.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::NpcDialogueWindow;
using ::testing::ElementsAre;
using testkit::GameProcedureWriter;

constexpr std::uint32_t kWindowOpen = 0x8cefd84b;
constexpr std::uint32_t kWindowClose = 0x18f2c1be;
constexpr std::uint32_t kWindowOpenResponse = 0xfc68dee3;
constexpr float kChoiceHeight = 60.0F;

std::string pngFile(int width, int height)
{
    // Four bytes a pixel, all at 255, so 200 by 40 takes 32000 bytes. The pictures matter only by
    // their size.
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    const std::vector<std::uint8_t> png = engine::testing::encodePng(width, height, pixels);
    return std::string(png.begin(), png.end());
}

// The dialogue's layout: a talk frame with its text label, the buttons and the five choices; the exit
// button under another name when given.
std::string layout(const std::string& exitName = "exit")
{
    std::ifstream in(testkit::sourcePath(VARDEL_NPC_LAYOUT_DIR "/npc_dialogue.lua"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string exitButton = "button(\"exit\"";
    // If the layout has no such button, find returns npos and replace throws std::out_of_range, so
    // a renamed button in the file is noticed here. With the default name the text is replaced by
    // itself.
    text.replace(text.find(exitButton), exitButton.size(), "button(\"" + exitName + "\"");
    return text;
}

struct Control {
    int id;
    std::string text;
};
using Page = std::vector<Control>;

GameProcedureWriter windowOpen(int high, int low, int windowId, const std::vector<Page>& pages)
{
    // Counts go before what they count: the number of pages, then for each page its number of
    // controls. A control is its id and two texts, the second left empty here.
    GameProcedureWriter message(kWindowOpen);
    message.i32(high).i32(low).i32(windowId).u32(static_cast<std::uint32_t>(pages.size()));
    for (const Page& page : pages) {
        message.u32(static_cast<std::uint32_t>(page.size()));
        for (const Control& control : page) {
            message.i32(control.id).text(control.text).text("");
        }
    }
    return message;
}

std::string answer(int high, int low, int ctrlId, const std::string& text)
{
    // An answer repeats the two numbers of the window-open message it belongs to, then names the
    // chosen control. The text is empty except for typed input.
    return GameProcedureWriter(kWindowOpenResponse).i32(high).i32(low).i32(ctrlId).text(text).bytes();
}

// The review's example: a greeting page, then a page with three choices.
std::vector<Page> examplePages()
{
    // The id decides which part of the window a control fills: 200 is the talk text, 300 the exit,
    // 400 the next button and 500 onwards the choices, so 501 is getChoice(1). A text field, used
    // in a later test, has 600.
    return {{{1000, ""}, {100, ""}, {200, "Hello traveller"}, {400, "Next"}},
            {{200, "Pick one"}, {500, "Sword"}, {501, "Shield"}, {502, "Nothing"}, {300, "Bye"}}};
}

class NpcDialogueWindowTest : public GuiFixture {
protected:
    NpcDialogueWindowTest()
    {
        resourcetest::StorageContents()
            .file("gui/npc/frame.png", pngFile(600, 300))
            .file("gui/npc/name.png", pngFile(200, 40))
            .file("gui/npc/select.png", pngFile(120, 120))
            .writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        // The engine is started afresh and given the gui bindings before the layout is loaded,
        // because the layout is a Lua script that uses them.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(NpcDialogueWindow::kLayoutFile,
                                                                     layout());
        m_pRoot = jqv::cc_make_shared(addRoot());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
        // The routing starts last, when the layout and the root that a new window needs are in
        // place.
        m_pReceiver = std::make_unique<NpcDialogueRouting>();
    }

    ~NpcDialogueWindowTest() override
    {
        // The routing goes first, so that no message can open a window during the teardown. The
        // windows are then closed while their root, the factory and the Lua engine still exist.
        m_pReceiver.reset();
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::ResourceManager::terminate();
    }

    void login() { m_game.login(); }

    // The game procedures the server received after the login, in order.
    std::vector<std::string> sent() const
    {
        // The first procedure received belongs to the login and is dropped, so indexes and counts
        // in the tests start at the dialogue's first answer.
        std::vector<std::string> procedures = m_game.peer().receivedGameProcedures();
        if (!procedures.empty()) {
            procedures.erase(procedures.begin());
        }
        return procedures;
    }

    // Sends the message and runs frames until the dialogue is open (or `done` holds).
    void serve(const GameProcedureWriter& message, const std::function<bool()>& done)
    {
        m_game.peer().sendGameProcedure(message.bytes());
        // A failed ASSERT returns from this function only, and the test goes on. That is why
        // callers of open() check the window for null.
        ASSERT_TRUE(harness().runUntil(done, 2000));
    }

    std::shared_ptr<NpcDialogueWindow> dialogue() const
    {
        return jqv::gui::WindowManager::searchWindow<NpcDialogueWindow>();
    }

    std::shared_ptr<NpcDialogueWindow> open(const std::vector<Page>& pages)
    {
        serve(windowOpen(0, 7, 1, pages), [this] { return dialogue() != nullptr; });
        // This gives the opening movement time to finish, so the frame is at full scale, while a
        // text of some length is still being written.
        harness().runFor(0.3);
        return dialogue();
    }

    bool answered(std::size_t count)
    {
        // It is enough that this many answers have come. That there are no more has to be checked
        // on sent() itself.
        return harness().runUntil([&] { return sent().size() >= count; }, 2000);
    }

    void tap(jqv::gui::Button* pButton)
    {
        // The event is handed to the button directly, without a touch on the screen, so the
        // button's place and what covers it play no part.
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside,
                                     jqv::gui::EventArgs::create(jqv::gui::kEvent_TouchUpInside));
    }

    testkit::LoggedInGame m_game{harness()};

private:
    testkit::TemporaryDirectory m_package{"npc-resources"};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
    std::unique_ptr<NpcDialogueRouting> m_pReceiver;
};

TEST_F(NpcDialogueWindowTest, TheExampleTalkTurnsItsPagesAndAnswersTheSecondChoice)
{
    login();
    const std::shared_ptr<NpcDialogueWindow> pWindow = open(examplePages());
    ASSERT_NE(nullptr, pWindow);
    EXPECT_TRUE(pWindow->isTalkShown());
    EXPECT_TRUE(pWindow->getDialogue()->isVisible());
    EXPECT_FALSE(pWindow->getName()->isVisible());
    EXPECT_TRUE(pWindow->getNextButton()->isVisible());
    EXPECT_EQ("Next", pWindow->getNextButton()->getNormalLabel()->getText());
    EXPECT_FLOAT_EQ(1.0F, pWindow->getDialogue()->getScale());
    EXPECT_FALSE(pWindow->getTextAnime()->isEnded()) << "the text is still being written";

    // Pages count from 1. This first tap is spent on completing the text, so the page stays at 1,
    // and only the next tap turns it.
    tap(pWindow->getInnerButton());
    EXPECT_TRUE(pWindow->getTextAnime()->isEnded()) << "a tap while writing completes the text";
    EXPECT_EQ(1, pWindow->getPageIndex());
    tap(pWindow->getInnerButton());
    EXPECT_EQ(2, pWindow->getPageIndex());
    EXPECT_TRUE(pWindow->getChoice(1)->isVisible());
    // The second page has three choices, with indexes 0 to 2, so the button at index 3 stays
    // hidden.
    EXPECT_FALSE(pWindow->getChoice(3)->isVisible());
    EXPECT_FLOAT_EQ(0.0F, pWindow->getChoiceFrame()->getScale());
    EXPECT_EQ("Shield", pWindow->getChoice(1)->getNormalLabel()->getText());

    // With the text complete, the next tap shows the choices instead of finishing the text.
    pWindow->getTextAnime()->skip();
    // Read before the choices are shown, because the frame is resized then and its expected
    // position depends on the old height.
    const float heightBefore = pWindow->getChoiceFrame()->getContentSize().height;
    tap(pWindow->getOuterButton());
    EXPECT_TRUE(pWindow->isChoicesShown());
    harness().runFor(0.5);
    EXPECT_FLOAT_EQ(900.0F, pWindow->getDialogue()->getPositionY());
    // The sum is 270 for the three choices of this page.
    EXPECT_FLOAT_EQ(kChoiceHeight + 160.0F + 50.0F, pWindow->getChoiceFrame()->getContentSize().height);
    // Two tenths of the old height are taken off 760: a height of 300 would give 700.
    EXPECT_FLOAT_EQ(760.0F - 2.0F * heightBefore / 10.0F, pWindow->getChoiceFrame()->getPositionY());
    EXPECT_FLOAT_EQ(1.0F, pWindow->getChoiceFrame()->getScale());
    EXPECT_TRUE(sent().empty());

    tap(pWindow->getChoice(1));
    tap(pWindow->getChoice(1));
    ASSERT_TRUE(answered(1));
    harness().runFor(0.5);
    EXPECT_THAT(sent(), ElementsAre(answer(0, 7, 501, ""))) << "a double tap answers once";
    EXPECT_FALSE(pWindow->getChoiceFrame()->isVisible());
    // With the choices gone, the talk frame is back from 900 at its resting position of 510.
    EXPECT_FLOAT_EQ(510.0F, pWindow->getDialogue()->getPositionY());

    // The open window takes the new message itself. Its page index falls from 2 back to 1, which
    // shows that the message has arrived.
    serve(windowOpen(0, 7, 1, {{{200, "Good choice"}, {400, "Next"}}}),
          [&] { return pWindow->getPageIndex() == 1 && pWindow->getChoice(1)->isVisible() == false; });
    EXPECT_TRUE(pWindow->isTalkShown()) << "the talk frame stays up";
    // Closing has two stages, so the talk is seen to end first and the window to disappear
    // afterwards.
    serve(GameProcedureWriter(kWindowClose).i32(0).i32(7), [&] { return !pWindow->isTalkShown(); });
    ASSERT_TRUE(harness().runUntil([&] { return dialogue() == nullptr; }, 200))
        << "the frame shrinks, then it closes";
}

TEST_F(NpcDialogueWindowTest, GoingOnPastTheLastPageAnswersTheExitOnce)
{
    login();
    const std::shared_ptr<NpcDialogueWindow> pWindow = open({{{200, "Hello"}, {400, "Next"}}});
    ASSERT_NE(nullptr, pWindow);
    tap(pWindow->getNextButton());
    // After two taps the talk is past its only page, whether or not the first was spent on
    // completing the text. The exit has then been answered, and the next button, the exit button
    // and the back key must add nothing.
    tap(pWindow->getNextButton());
    ASSERT_TRUE(answered(1));
    tap(pWindow->getNextButton());
    tap(pWindow->getExitButton());
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    harness().runFor(0.5);
    EXPECT_THAT(sent(), ElementsAre(answer(0, 7, 300, "")));

    // A new message makes the window ready to answer again, and its own numbers, 3 and -4, must be
    // in the next answer.
    serve(windowOpen(3, -4, 1, {{{200, "Again"}, {300, "Bye"}}}),
          [&] { return pWindow->getExitButton()->isVisible(); });
    pWindow->onKeypadClicked(&back);
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(answer(3, -4, 300, ""), sent()[1]) << "the back key answers the next message's exit";
}

TEST_F(NpcDialogueWindowTest, AMessageWithoutPagesAnswersTheExitAtOnce)
{
    login();
    // There is no page to show or tap, so the window sends the exit, 300, without any input.
    serve(windowOpen(1, 2, 1, {}), [this] { return dialogue() != nullptr; });
    ASSERT_TRUE(answered(1));
    EXPECT_THAT(sent(), ElementsAre(answer(1, 2, 300, "")));
}

TEST_F(NpcDialogueWindowTest, OtherWindowsAreNotTheDialogues)
{
    login();
    // The routing takes only the dialogue's own window id, which is 1. Nothing is expected to
    // happen, so the test runs for a fixed time instead of waiting for a condition.
    m_game.peer().sendGameProcedure(windowOpen(0, 1, 100, examplePages()).bytes());
    harness().runFor(0.5);
    EXPECT_EQ(nullptr, dialogue());
}

TEST_F(NpcDialogueWindowTest, TheTextFieldOpensAfterTheTextAndSendsOnlyAText)
{
    login();
    const std::shared_ptr<NpcDialogueWindow> pWindow = open({{{200, "Your name?"}, {600, ""}}});
    ASSERT_NE(nullptr, pWindow);
    EXPECT_FALSE(pWindow->getTextInput()->isVisible());
    // The field stays hidden while the text is being written; one frame after its end the input
    // opens.
    pWindow->getTextAnime()->skip();
    harness().step();
    EXPECT_TRUE(pWindow->isInputOpen());
    EXPECT_TRUE(pWindow->getTextInput()->isVisible());
    ASSERT_TRUE(harness().runUntil([&] { return harness().textInput().isOpen(); }, 100));
    harness().answerTextInput("");
    ASSERT_TRUE(harness().runUntil([&] { return harness().textInput().isOpen(); }, 100))
        << "an empty text opens the keyboard again";
    harness().answerTextInput("Rin");
    ASSERT_TRUE(answered(1));
    // A single answer is listed, so the empty text was not sent.
    EXPECT_THAT(sent(), ElementsAre(answer(0, 7, 600, "Rin")));
}

TEST_F(NpcDialogueWindowTest, WithoutAConnectionAChoiceChangesNothing)
{
    // Without a login no server can send the message, so it is built by hand and given straight to
    // the window.
    engine::RefPtr<jqv::WindowOpen> pMessage(jqv::WindowOpen::create());
    GmClProto::arrWindowCtrl page;
    for (const Control& control : std::vector<Control>{{200, "Pick"}, {500, "A"}, {501, "B"}}) {
        GmClProto::t_WindowCtrl ctrl;
        ctrl.iCtrlID = control.id;
        ctrl.strText = tavol::string(control.text.begin(), control.text.end());
        page.add(ctrl);
    }
    pMessage->arrCtrl.add(page);
    const std::shared_ptr<NpcDialogueWindow> pWindow =
        jqv::gui::WindowManager::createWindowDirect<NpcDialogueWindow>(pMessage);
    ASSERT_NE(nullptr, pWindow);
    pWindow->getTextAnime()->skip();
    tap(pWindow->getOuterButton());
    harness().runFor(0.5);
    ASSERT_TRUE(pWindow->isChoicesShown());
    // The choice cannot be sent, so the choices must stay open and the player can choose again.
    tap(pWindow->getChoice(0));
    harness().runFor(0.5);
    EXPECT_TRUE(pWindow->isChoicesShown());
    EXPECT_TRUE(pWindow->getChoiceFrame()->isVisible());
    tap(pWindow->getExitButton());
    harness().runFor(0.5);
    EXPECT_FALSE(pWindow->isChoicesShown()) << "the exit only closes the choices";
    EXPECT_NE(nullptr, dialogue());
}

TEST_F(NpcDialogueWindowTest, ALayoutWithoutAPartMakesNoWindow)
{
    // This replaces the fixture's layout under the same name. The exit button exists but is called
    // "exitless", so the window does not find the part it needs and creation gives null.
    jqv::gui::WindowFactory::getInstance()->createWindowFromText(NpcDialogueWindow::kLayoutFile,
                                                                 layout("exitless"));
    EXPECT_EQ(nullptr, jqv::gui::WindowManager::createWindowDirect<NpcDialogueWindow>(
                           engine::RefPtr<jqv::WindowOpen>()));
}

TEST(NpcDialogueScaleTest, SixteenByNineIsOneAndTallerScreensGrow)
{
    EXPECT_FLOAT_EQ(1.0F, NpcDialogueWindow::screenScale(720.0F, 1280.0F));
    // The scale is not simply the ratio of the proportions: 2160 to 1080 is 2, which is 1.125
    // times 16 to 9, but the result is 7/6. The resting position of 510 then becomes 595.
    EXPECT_NEAR(7.0F / 6.0F, NpcDialogueWindow::screenScale(1080.0F, 2160.0F), 1e-4F);
    EXPECT_NEAR(595.0F, 510.0F * NpcDialogueWindow::screenScale(1080.0F, 2160.0F), 0.01F);
}

} // namespace
