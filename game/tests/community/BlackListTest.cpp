/*
 * Drives the black list window from the network to its labels: procedures written with
 * GameProcedureWriter go to the client, buttons are tapped, and the rows, the message and the
 * requests sent back are checked. startWindows has to run first, because it packs the layouts,
 * starts the community side and links the window root that open relies on. Tests that check
 * answers also log in and call listenToAnswers, whose counter m_answers tells when an answer has
 * been dispatched. They call stopListening at the end, since the registrations hold an address
 * inside the test object.
 */
#include "community/BlackList.h"

#include "CommunityFixture.h"

#include "base/object/CCMakeShared.h"
#include "community/BlackListRecord.h"
#include "gui/Button.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "network/ReceiveEventType.h"
#include "protocol/login_social_field/t_BlackList.h"
#include "testing/files/SourcePath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using communitytest::CommunityFixture;
using communitytest::halves;
using jqv::BlackList;
using jqv::BlackListMgr;
using jqv::gui::WindowManager;
using ::testing::ElementsAre;
using testkit::GameProcedureWriter;

const engine::Rect kRect(0.0f, 0.0f, 720.0f, 1104.0f);

// A layout that cannot be opened gives an empty string and no failure at this point, so a misspelt
// name only shows up later, when the window or row is made.
std::string layout(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_COMMUNITY_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class BlackListTest : public CommunityFixture {
protected:
    // The parameters choose which source files are read, but the text is packed under the fixed
    // kLayoutPath either way. That is how a test gives the window or the row a damaged layout
    // without touching its code.
    void startWindows(const std::string& windowLayout = "guiBlackList.lua",
                      const std::string& rowLayout = "guiBlackListRecord.lua")
    {
        const auto white = [](int, int) { return engine::Color4B(255, 255, 255, 255); };
        package()
            .file(BlackList::kLayoutPath, layout(windowLayout))
            .file(jqv::BlackListRecord::kLayoutPath, layout(rowLayout))
            .file("gui/blacklist/button.png", png(8, 8, white))
            .file("gui/blacklist/frame.png", png(30, 30, white));
        startCommunity();
        m_pWindowRoot = jqv::cc_make_shared(addRoot(1));
        WindowManager::linkToRender(m_pWindowRoot);
    }

    ~BlackListTest() override
    {
        // Windows are ended first, while their root is still linked, then the link is dropped and
        // the root detached. The null check covers a test that never reached startWindows.
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
    }

    // Looks the window up after two frames instead of relying on createWindow's result. If no
    // window came up the result is null, so callers assert on it before use.
    std::shared_ptr<BlackList> open()
    {
        WindowManager::createWindow<BlackList>(nullptr, kRect);
        harness().step(2);
        return WindowManager::searchWindow<BlackList>();
    }

    // Sends a whole list and waits until the manager holds as many entries. Only the sizes are
    // compared, so the wait ends at once if the manager already held that number. A failed ASSERT
    // leaves this helper, not the calling test.
    void have(const std::vector<std::pair<std::uint64_t, std::string>>& entries)
    {
        GameProcedureWriter writer(communitytest::kBlackListHave);
        writer.u32(static_cast<std::uint32_t>(entries.size()));
        for (const auto& [id, name] : entries) {
            writer.i32(halves(id).first).i32(halves(id).second).text(name);
        }
        send(writer);
        ASSERT_TRUE(runUntil(
            [&] { return BlackListMgr::getInstance()->getBlakInfoList().size() == entries.size(); }));
    }

    void deleteAnswer(int code, std::uint64_t id)
    {
        // Taken before sending, so that only a later answer can end the wait. Without
        // listenToAnswers the counter stays put and the wait fails.
        const std::size_t before = m_answers;
        send(GameProcedureWriter(communitytest::kBlackListDeleteResponse)
                 .i32(code)
                 .i32(halves(id).first)
                 .i32(halves(id).second));
        ASSERT_TRUE(runUntil([&] { return m_answers > before; }));
    }

    void listenToAnswers()
    {
        for (const jqv::ReceiveEventType type :
             {jqv::ReceiveEventType::C_GMCL_BLACKLIST_APPEND_REQ_Response,
              jqv::ReceiveEventType::C_GMCL_BLACKLIST_DELETE_REQ_Response}) {
            // The address of m_answers is the key of both registrations, and stopListening must
            // pass the same one to take them off.
            jqv::NetworkManager::event[type].addEventListener(&m_answers,
                                                              [this](jqv::NetworkObject*) { ++m_answers; });
        }
    }

    // The events belong to NetworkManager and not to the fixture, so a listener left behind would
    // still write to m_answers after the test object is gone.
    void stopListening()
    {
        jqv::NetworkManager::event[jqv::ReceiveEventType::C_GMCL_BLACKLIST_APPEND_REQ_Response]
            .removeEventListener(&m_answers);
        jqv::NetworkManager::event[jqv::ReceiveEventType::C_GMCL_BLACKLIST_DELETE_REQ_Response]
            .removeEventListener(&m_answers);
    }

    // Reads the labels the window has built, not the manager's list, so a comparison also covers
    // the rebuilding of rows. A row without its label yields a marker text instead of a null
    // access.
    static std::vector<std::string> rowNames(const BlackList& window)
    {
        std::vector<std::string> names;
        for (const auto& pRow : window.getRows()) {
            auto* pLabel = pRow->getRoot()->findChildComponentByName<jqv::gui::LabelTTF>("labelName");
            names.push_back(pLabel ? pLabel->getText() : "<no label>");
        }
        return names;
    }

    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
    // Counts append and delete answers together, whatever their result code.
    std::size_t m_answers = 0;
};

TEST_F(BlackListTest, AnEmptyListShowsItsMessageAndNoRows)
{
    startWindows();
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->getRows().empty());
    EXPECT_TRUE(pWindow->getInfoMessage()->isVisible());
    for (const std::uint32_t attribute :
         {jqv::gui::kWindowAttribute_MenuContent, jqv::gui::kWindowAttribute_FeaturePage,
          jqv::gui::kWindowAttribute_ShowFrontHud}) {
        EXPECT_TRUE(pWindow->hasAttribute(attribute)) << attribute;
    }
}

TEST_F(BlackListTest, TwoTapsOnOneRowSendOneRemovalAndTheAnswerRebuildsTheRows)
{
    startWindows();
    logIn();
    listenToAnswers();
    // The first id fills both 32-bit halves (1 and 2), the second only the low one, so an id cut
    // to 32 bits would not match.
    have({{0x0000000100000002ull, "Blocked"}, {3, "Pest"}});
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_THAT(rowNames(*pWindow), ElementsAre("Blocked", "Pest"));
    EXPECT_FALSE(pWindow->getInfoMessage()->isVisible());

    tapOn(pWindow->getRows()[1]->getRemoveButton());
    harness().step();
    // No answer has been sent since the first tap, so the removal is still open and this tap must
    // not send another request.
    tapOn(pWindow->getRows()[1]->getRemoveButton());
    harness().step();
    ASSERT_TRUE(waitFor(communitytest::kBlackListDeleteReq, 1));
    // waitFor is content with one request. Five more frames give a wrongly sent second one time to
    // arrive before the count is checked.
    harness().step(5);
    ASSERT_EQ(received(communitytest::kBlackListDeleteReq).size(), 1u);
    // Each read moves on to the next field, so the checks have to stay in wire order: high half 0,
    // low half 3, then the name.
    auto remove = received(communitytest::kBlackListDeleteReq).front();
    EXPECT_EQ(remove.i32(), 0);
    EXPECT_EQ(remove.i32(), 3);
    EXPECT_EQ(remove.text(), "Pest");
    // Sending the request changes nothing on screen; the row goes only when the answer with code 1
    // comes in.
    EXPECT_THAT(rowNames(*pWindow), ElementsAre("Blocked", "Pest"));

    deleteAnswer(1, 3);
    EXPECT_THAT(rowNames(*pWindow), ElementsAre("Blocked"));
    deleteAnswer(1, 0x0000000100000002ull);
    EXPECT_TRUE(pWindow->getRows().empty());
    EXPECT_TRUE(pWindow->getInfoMessage()->isVisible());
    stopListening();
}

TEST_F(BlackListTest, AFailedAnswerKeepsTheRowsAndAnAddWhileOpenShowsTheNewRow)
{
    startWindows();
    logIn();
    listenToAnswers();
    have({{5, "Blocked"}});
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    // Code 2 reports a failed removal: the row stays and a notice is shown.
    deleteAnswer(2, 5);
    EXPECT_THAT(rowNames(*pWindow), ElementsAre("Blocked"));
    EXPECT_THAT(notices(), ElementsAre("Remove: other"));
    const std::size_t before = m_answers;
    // Code 1 followed by the halves 0 and 6 adds id 6. The window is already open, so the new row
    // must appear without reopening it.
    send(GameProcedureWriter(communitytest::kBlackListAppendResponse).i32(1).i32(0).i32(6).text("Newcomer"));
    ASSERT_TRUE(runUntil([&] { return m_answers > before; }));
    EXPECT_THAT(rowNames(*pWindow), ElementsAre("Blocked", "Newcomer"));
    stopListening();
}

TEST_F(BlackListTest, TheCloseButtonClosesTheWindowAndItsListenersGo)
{
    startWindows();
    // This shared pointer keeps the window object alive after the manager has let it go, so its
    // address can still be used below to ask for leftover listeners.
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    tapOn(pWindow->getCloseButton());
    ASSERT_TRUE(runUntil([] { return WindowManager::searchWindow<BlackList>() == nullptr; }));
    EXPECT_EQ(WindowManager::searchWindow<BlackList>(), nullptr);
    EXPECT_FALSE(
        jqv::NetworkManager::event[jqv::ReceiveEventType::C_GMCL_BLACKLIST_DELETE_REQ_Response].hasListener(
            pWindow.get()));
    EXPECT_FALSE(
        jqv::NetworkManager::event[jqv::ReceiveEventType::C_GMCL_BLACKLIST_APPEND_REQ_Response].hasListener(
            pWindow.get()));
}

TEST_F(BlackListTest, AWindowLayoutWithoutItsScrollAreaMakesNoWindow)
{
    startWindows("guiBlackList_noScrollArea.lua");
    EXPECT_EQ(BlackList::create(kRect), nullptr);
    // The log names the packed path, not the source file with the missing part, because
    // startWindows packs both under the same path.
    EXPECT_TRUE(log().contains("[ BlackList ] a part of gui/blacklist/guiBlackList.lua is missing"));
}

TEST_F(BlackListTest, ARowLayoutWithoutItsButtonMakesNoRow)
{
    startWindows("guiBlackList.lua", "guiBlackListRecord_noButton.lua");
    // Hands an empty list straight to the manager, with no network involved. The row is then
    // created directly, so the null comes from its own check of the layout.
    BlackListMgr::getInstance()->recvGmClBlackListHave(GmClProto::t_BlackList());
    EXPECT_EQ(jqv::BlackListRecord::create(jqv::BlackInfo{4, "Row"}), nullptr);
}

} // namespace
