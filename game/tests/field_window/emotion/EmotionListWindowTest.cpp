// The emote picker against the scripted game server on 127.0.0.1: the slots come from the server's
// messages through the session's receivers, and a pick goes back as the emote request.
#include "../../gui/PictureFixture.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/EmotionExecInfo.h"
#include "field_window/emotion/EmotionIcon.h"
#include "field_window/emotion/EmotionListWindow.h"
#include "field_window/emotion/EmotionManager.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include "engine/lua/LuaEngine.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/files/SourcePath.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using jqv::emotion::EmotionIcon;
using jqv::emotion::EmotionListWindow;
using jqv::emotion::EmotionManager;
using jqv::gui::WindowManager;
using testkit::GameProcedureWriter;

// The first three identify messages the scripted server sends, and the last picks out the client's
// answers among those the server received.
constexpr std::uint32_t kInitInfo = 0x0f037aa4;
constexpr std::uint32_t kUpdate = 0x7b6c8f7a;
constexpr std::uint32_t kExecute = 0x2ae01880;
constexpr std::uint32_t kRequest = 0x47e3cd80;

const engine::Rect kTargetRect(0.0f, 0.0f, 720.0f, 1104.0f);

// Loads the game's own layout script from the source tree, so the tests depend on the component
// names and sizes written there.
std::string layout(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_EMOTION_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets up a drawable root, the Lua bindings, the emote manager and a scripted session. A test logs
// in, serves the maximum and the slots, and then opens the window, so what it sees has come
// through the network receivers.
class EmotionListWindowTest : public PictureFixture {
protected:
    EmotionListWindowTest()
    {
        const auto white = [](int, int) { return engine::Color4B(255, 255, 255, 255); };
        // The package holds the one icon picture numbered 007, which is why the released slots in
        // these tests are served with icon ID 7.
        resourcetest::StorageContents package;
        package.file(EmotionListWindow::kLayoutPath, layout("emotion_list.lua"))
            .file("gui/emotion/emotion_icon.lua", layout("emotion_icon.lua"))
            .file("gui/emotion/emotion_icon_unrelease.lua", layout("emotion_icon_unrelease.lua"))
            .file("gui/emotion/bg.png", png(8, 8, white))
            .file("gui/emotion/page.png", png(8, 8, white))
            .file("gui/emotion/name_bg.png", png(80, 20, white))
            .file("gui/emotion/lock.png", png(40, 40, white))
            .file("icon/emotion/emotionicon_icon007.png", png(40, 40, white));
        startWith(package);
        // Dropping an engine left by an earlier test gives the layouts a fresh Lua state. The GUI
        // bindings must be registered in it before a layout script runs.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        m_pRoot = jqv::cc_make_shared(addRoot());
        // Windows are attached below this root, so it is linked before a test can open one.
        WindowManager::linkToRender(m_pRoot);
        EmotionManager::initialize();
    }

    ~EmotionListWindowTest() override
    {
        // Windows go first, while the root, the manager and the Lua engine they were built with
        // still exist. The engine goes last.
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        EmotionManager::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    void login() { m_game.login(); }

    // Sends one message and runs frames until the client shows that it has handled it. A failed
    // ASSERT here returns from this helper only, so the calling test carries on with the failure
    // recorded.
    void serve(const std::string& procedure, const std::function<bool()>& done)
    {
        m_game.peer().sendGameProcedure(procedure);
        ASSERT_TRUE(harness().runUntil(done));
    }

    void serveMaximum(int maxNum)
    {
        // The wait watches the log, which reports the number as received. The stored maximum would
        // not do, since it is bounded: -1 is logged as -1 but kept as 0.
        serve(GameProcedureWriter(kInitInfo).i32(maxNum).bytes(), [&] {
            return m_log.contains("[ emotion ] received init info. maxNum:" + std::to_string(maxNum));
        });
    }

    // Serves one slot and waits for a visible effect: the list grows, the released flag flips, or
    // the index is refused in the log. A new name or icon for a known slot with the same flag
    // shows none of these, so the wait could not see it finish.
    void serveSlot(std::uint32_t index, bool released, const std::string& name, std::uint32_t iconID)
    {
        const auto before = EmotionManager::getInstance()->getInfoList().size();
        const auto* pOld = findInfo(index);
        // The flag is copied out before sending, so that the wait does not have to look at the old
        // entry after the update has been applied.
        const bool wasReleased = pOld && pOld->released;
        serve(GameProcedureWriter(kUpdate).u32(index).boolean(released).text(name).u32(iconID).bytes(), [&] {
            const auto* pInfo = findInfo(index);
            return EmotionManager::getInstance()->getInfoList().size() > before ||
                   (pInfo && pInfo->released != wasReleased) ||
                   m_log.contains("over the slot cap. index:" + std::to_string(index));
        });
    }

    // Returns a pointer the manager's list still owns, or null when the index was never served.
    static const jqv::emotion::EmotionInfo* findInfo(std::uint32_t index)
    {
        const auto& list = EmotionManager::getInstance()->getInfoList();
        const auto found = list.find(index);
        return found == list.end() ? nullptr : found->second.get();
    }

    std::shared_ptr<EmotionListWindow> open()
    {
        WindowManager::createWindow<EmotionListWindow>(nullptr, kTargetRect);
        // One frame passes before the window is looked up, and the result is null if none is open.
        harness().step();
        return WindowManager::searchWindow<EmotionListWindow>();
    }

    static std::vector<EmotionIcon*> icons(const EmotionListWindow& window)
    {
        std::vector<EmotionIcon*> found;
        if (const auto* pList = window.getScrollArea()->getChildComponents()) {
            for (const auto& pComponent : *pList) {
                // A child that is not an icon is kept as null instead of being skipped, so
                // positions and counts still match the grid. The pointers belong to the window and
                // must not outlive it.
                found.push_back(dynamic_cast<EmotionIcon*>(pComponent.get()));
            }
        }
        return found;
    }

    // The emote requests the server received.
    std::vector<std::string> requests() const { return m_game.peer().receivedGameProcedures(kRequest); }

    // Members are destroyed after the destructor's body, so the session still exists while the
    // windows and the manager are shut down.
    testkit::LoggedInGame m_game{harness()};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
    LogCapture& m_log = log();
};

TEST_F(EmotionListWindowTest, TheGridShowsEverySlotUpToTheMaximumAndOnlyReleasedOnesHaveButtons)
{
    login();
    serveMaximum(8);
    // Slot 0 is served but locked, slot 3 is released, and the other six are never mentioned by
    // the server. Locked and unmentioned slots must both appear without a button.
    serveSlot(0, false, "", 0);
    serveSlot(3, true, "wave", 7);
    const std::shared_ptr<EmotionListWindow> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getAttributes() & jqv::gui::kWindowAttribute_Opaque, 0u);
    const std::vector<EmotionIcon*> grid = icons(*pWindow);
    ASSERT_EQ(grid.size(), 8u);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        ASSERT_NE(grid[i], nullptr);
        EXPECT_EQ(grid[i]->getEmotionIndex(), static_cast<int>(i));
        EXPECT_EQ(grid[i]->getIconButton() != nullptr, i == 3) << i;
    }
    auto* pLabel = grid[3]->getIconButton()->getNormalComponent()->findChildComponentByName<jqv::gui::Label>(
        "labelName");
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->getText(), "wave");
    auto* pImage = grid[3]->getIconButton()->getNormalComponent()->findChildComponentByName<jqv::gui::Image>(
        "imageIcon");
    ASSERT_NE(pImage, nullptr);
    // The served icon ID 7 is padded to three digits in the picture's path.
    EXPECT_EQ(pImage->getResourcePath(), "icon/emotion/emotionicon_icon007.png");

    // A slot beyond the maximum widens the grid.
    WindowManager::terminateAllWindowSync();
    serveSlot(10, true, "jump", 7);
    const std::shared_ptr<EmotionListWindow> pWider = open();
    ASSERT_NE(pWider, nullptr);
    // Index 10 needs eleven places counting from 0, which outweighs the maximum of 8.
    EXPECT_EQ(icons(*pWider).size(), 11u);
}

TEST_F(EmotionListWindowTest, AnInitInfoEmptiesTheSlotsAndOutOfRangeCountsAreBounded)
{
    login();
    serveMaximum(8);
    serveSlot(3, true, "wave", 7);
    // The second init info drops slot 3 along with its release, so the window shows five locked
    // icons.
    serveMaximum(5);
    EXPECT_TRUE(EmotionManager::getInstance()->getInfoList().empty());
    const std::shared_ptr<EmotionListWindow> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    const std::vector<EmotionIcon*> grid = icons(*pWindow);
    ASSERT_EQ(grid.size(), 5u);
    for (EmotionIcon* pIcon : grid) {
        EXPECT_EQ(pIcon->getIconButton(), nullptr);
    }

    // A negative count is bounded to 0 and an oversized one to the slot cap.
    serveMaximum(-1);
    EXPECT_EQ(EmotionManager::getInstance()->getEmotionMaxNum(), 0u);
    serveMaximum(100000);
    EXPECT_EQ(EmotionManager::getInstance()->getEmotionMaxNum(), EmotionManager::kMaxEmotionSlots);
    // Indexes count from 0, so the cap itself is the first index refused. The largest 32-bit index
    // is tried as well because adding one to it wraps to 0, which would slip past a check made on
    // index plus one.
    serveSlot(EmotionManager::kMaxEmotionSlots, true, "far", 7);
    serveSlot(0xFFFFFFFFu, true, "wrapped", 7);
    EXPECT_TRUE(EmotionManager::getInstance()->getInfoList().empty());
    EXPECT_TRUE(m_log.contains("[ emotion ] emotion index is over the slot cap. index:256"));
}

TEST_F(EmotionListWindowTest, APickAsksTheServerForTheEmoteAndClosesTheWindow)
{
    login();
    serveMaximum(4);
    serveSlot(2, true, "bow", 7);
    const std::shared_ptr<EmotionListWindow> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    jqv::gui::Button* pButton = icons(*pWindow)[2]->getIconButton();
    ASSERT_NE(pButton, nullptr);
    // The button's handler is called directly, so no touch position or scroll state plays a part.
    pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    ASSERT_TRUE(harness().runUntil([&] { return !requests().empty(); }));
    // The extra frames let the window close and give a second request time to arrive, which the
    // exact match on one request would then catch.
    harness().step(3);
    EXPECT_THAT(requests(), ::testing::ElementsAre(GameProcedureWriter(kRequest).u32(2).bytes()));
    EXPECT_EQ(WindowManager::searchWindow<EmotionListWindow>(), nullptr);

    // An index the list does not hold is logged and not sent.
    EmotionManager::getInstance()->requestExec(3);
    harness().step(5);
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_TRUE(m_log.contains("[ emotion ][ error ] emotion index is not exist. index:3"));
}

TEST_F(EmotionListWindowTest, ASlotReleasedWhileOpenTurnsIntoTheReleasedViewInPlace)
{
    login();
    serveMaximum(3);
    const std::shared_ptr<EmotionListWindow> pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    // The pointer is kept to prove later that the same icon object changed its view, and not that
    // the grid was rebuilt around a new one.
    EmotionIcon* pBefore = icons(*pWindow)[1];
    EXPECT_EQ(pBefore->getIconButton(), nullptr);
    serveSlot(1, true, "clap", 7);
    // Serving ends once the manager holds the release; one more frame lets the open window follow
    // it.
    harness().step();
    ASSERT_EQ(icons(*pWindow).size(), 3u);
    EXPECT_EQ(icons(*pWindow)[1], pBefore);
    EXPECT_NE(pBefore->getIconButton(), nullptr);
}

TEST_F(EmotionListWindowTest, ThePageMarksLightOnlyTowardsTheSideThereIsMoreToSee)
{
    const engine::Color3B lit(255, 255, 255);
    const engine::Color3B dim(120, 120, 120);
    struct Case {
        int slots;
        float travel; // share of the way the grid has scrolled
        engine::Color3B previous;
        engine::Color3B next;
    };
    // Eight slots of 100 are 300 wider than the 500 of the area; three fit inside it.
    const Case cases[] = {
        {3, 0.0f, dim, dim},
        {8, 0.0f, dim, lit},
        {8, 0.5f, lit, lit},
        {8, 1.0f, lit, dim},
    };
    login();
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.slots) + " at " + std::to_string(c.travel);
        // The window of the previous case is closed before the new maximum arrives, so each case
        // opens a grid built for its own slot count.
        WindowManager::terminateAllWindowSync();
        serveMaximum(c.slots);
        const std::shared_ptr<EmotionListWindow> pWindow = open();
        ASSERT_NE(pWindow, nullptr) << name;
        jqv::gui::ScrollArea* pArea = pWindow->getScrollArea();
        // With three slots the group is no wider than the area, so there is nothing to scroll and
        // the position stays at 0.
        const float overflow = pArea->getCurrentGroupSize().width - pArea->getContentSize().width;
        if (overflow > 0.0f) {
            // Scrolling onward moves the group left, hence the negative x. With an overflow of
            // 300, a travel of 0.5 puts it at -150, which the area must report as 0.5.
            pArea->updateGroupCurrentPosition(
                engine::Vec2(-overflow * c.travel, pArea->getGroupInfo()->getPositionY()));
        }
        // The marks are compared after a frame has run with the new position.
        harness().step();
        EXPECT_FLOAT_EQ(pArea->getScrollPosition(), c.travel) << name;
        EXPECT_EQ(pWindow->getPrevPageImage()->getColor(), c.previous) << name;
        EXPECT_EQ(pWindow->getNextPageImage()->getColor(), c.next) << name;
    }
}

TEST_F(EmotionListWindowTest, AnExecutionIsHandedToItsListeners)
{
    login();
    std::vector<std::string> played;
    // The listener is registered under this fixture's address and removed at the end by the same
    // key. Its lambda refers to the local list, so it must not stay registered once the test
    // returns.
    EmotionManager::getInstance()->addEventListener(
        EmotionManager::kEvent_Exec, this, [&](engine::Ref* pData) {
            // The event carries its value in a capsule behind a general reference. A payload of
            // another type would leave the list empty and the wait below would fail.
            if (auto* pCapsule = dynamic_cast<jqv::CCCapsule<jqv::emotion::EmotionExecInfo>*>(pData)) {
                played.push_back(pCapsule->getValue().uidCUID.toString() + " " +
                                 std::to_string(pCapsule->getValue().frontEmotionID));
            }
        });
    // The first two numbers form the character's ID, high 1 and low 2, and the 5 is the front
    // emotion. The 6 and 0 complete the message but are not checked.
    serve(GameProcedureWriter(kExecute).i32(1).i32(2).u32(5).u32(6).u32(0).bytes(),
          [&] { return !played.empty(); });
    EXPECT_THAT(played, ::testing::ElementsAre("CUID{ high: 1, low: 2 } 5"));
    EmotionManager::getInstance()->removeEventListener(EmotionManager::kEvent_Exec, this);
}

} // namespace
