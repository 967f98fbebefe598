/*
 * Builds the PvP battle info, point and winning streak views from the project's layout texts on a
 * running scene and checks what they show over time. A test packs the layouts with start(),
 * creates a view, hands it new values through setInfo and then calls startAnimation, which sets
 * the display moving. The harness advances the scene by a given number of seconds, so each check
 * looks at a chosen moment during or just after an animation. The failure tests leave out a part
 * or all the layouts and expect a null view together with a log line.
 */
#include "hud/pvp/PvPBattleInfoView.h"

#include "../../gui/NumberSheets.h"
#include "../../gui/PictureFixture.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "hud/pvp/PvPPointView.h"
#include "hud/pvp/PvPWinningStreakCountView.h"

#include "engine/lua/LuaEngine.h"
#include "game/testing/gui/LayoutWithout.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using jqv::PvPBattleInfoView;
using jqv::PvPPointView;
using jqv::PvPWinningStreakCountView;

// Returns an empty string when the file can't be opened, since nothing is read from the stream. A
// wrong directory or name therefore shows up later, when a view is created from the empty layout,
// and not here.
std::string fixtureText(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_HUD_LAYOUT_DIR) + "/" + name + ".lua");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The three PvP layouts of the fixtures with the number sheets, on the running scene.
class PvPViewTest : public PictureFixture {
protected:
    // The Lua engine is a singleton, so it is destroyed first to give each test a fresh state. The
    // gui bindings have to be opened on that new state, because those of the former one went with
    // it.
    PvPViewTest()
    {
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
    }

    // m_pRoot is still null in a test that never calls start(), such as the one with the missing
    // layouts. The root leaves the scene before the window factory and the Lua engine are torn
    // down.
    ~PvPViewTest() override
    {
        if (m_pRoot) {
            m_pRoot->removeFromParent();
        }
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    // The package with the layouts, the battle info's without the part named, when given.
    void start(const std::string& battleInfoLeftOut = "")
    {
        const std::string battleInfo = fixtureText("pvp_battle_info_view");
        resourcetest::StorageContents package;
        numbersheets::addSheets(package);
        package.file(PvPPointView::kLayoutFile, fixtureText("pvp_point_view"))
            .file(PvPWinningStreakCountView::kLayoutFile, fixtureText("pvp_winning_streak_count_view"))
            .file(PvPBattleInfoView::kLayoutFile,
                  battleInfoLeftOut.empty() ? battleInfo
                                            : testkit::layoutWithout(battleInfo, battleInfoLeftOut));
        startWith(package);
        m_pRoot = addRoot();
    }

    // Adds the view to the root, so start() must have run before. A failed creation is passed on
    // as null and not added, which lets the caller assert on it.
    PvPBattleInfoView* battleInfo(int point, int streak)
    {
        PvPBattleInfoView* pView = PvPBattleInfoView::create(point, streak);
        if (pView) {
            m_pRoot->addChildComponent(pView);
        }
        return pView;
    }

    // Reads the number held by the label, so the tests compare what is displayed and not just the
    // value the view was given.
    static int shownPoint(const PvPBattleInfoView& view)
    {
        return view.getPointView()->getLabel()->getNumber();
    }

    jqv::gui::Component* m_pRoot = nullptr;
};

// The count covers 160 - 100 = 60 points in 1.2 seconds. After 0.6 seconds half of it is done, 100
// + 30 = 130, with one point of slack for frame steps and rounding. The further 0.7 seconds bring
// the total to 1.3, past the end, so the value must then be exact.
TEST_F(PvPViewTest, ThePointsCountToTheirNewValueOverOnePointTwoSeconds)
{
    start();
    PvPBattleInfoView* pView = battleInfo(100, 0);
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(100, shownPoint(*pView));

    pView->setInfo(160, 0);
    pView->startAnimation();
    harness().runFor(0.6);
    EXPECT_NEAR(130, shownPoint(*pView), 1);

    harness().runFor(0.7);
    EXPECT_EQ(160, shownPoint(*pView));
    EXPECT_EQ(160, pView->getShownPoint());
}

// The second count starts again from 100, not from the 130 reached on screen. Halfway it shows 100
// + (220 - 100) / 2 = 160, whereas a count from 130 would show 175 at that moment.
TEST_F(PvPViewTest, ASecondChangeDuringTheCountRestartsFromTheValueItStartedAt)
{
    start();
    PvPBattleInfoView* pView = battleInfo(100, 0);
    pView->setInfo(160, 0);
    pView->startAnimation();
    harness().runFor(0.6);

    pView->setInfo(220, 0);
    pView->startAnimation();
    harness().runFor(0.6);
    EXPECT_NEAR(160, shownPoint(*pView), 1);

    harness().runFor(0.7);
    EXPECT_EQ(220, shownPoint(*pView));
}

TEST_F(PvPViewTest, AStreakOfTwoShowsAtOnceAndGlows)
{
    start();
    PvPBattleInfoView* pView = battleInfo(100, 1);
    PvPWinningStreakCountView* pStreak = pView->getWinningStreakCountView();
    EXPECT_FALSE(pStreak->isVisible());

    pView->setInfo(100, 2);
    pView->startAnimation();

    EXPECT_TRUE(pStreak->isVisible());
    EXPECT_EQ(2, pStreak->getLabel()->getNumber());
    EXPECT_EQ(2U, pStreak->getChildrenCount());
    harness().runFor(0.6);
    // The glow's snapshot has faded and taken itself away.
    EXPECT_EQ(1U, pStreak->getChildrenCount());
}

// Visibility and opacity move separately. The view reports itself hidden at once, while its
// opacity needs time to reach 0. The later streak starts from that 0, so it is partly opaque after
// 0.15 seconds and fully after 0.35.
TEST_F(PvPViewTest, AStreakEndingHidesAtOnceAndFadesAndALaterOneFadesInFirst)
{
    start();
    PvPBattleInfoView* pView = battleInfo(100, 3);
    PvPWinningStreakCountView* pStreak = pView->getWinningStreakCountView();
    EXPECT_TRUE(pStreak->isVisible());

    pView->setInfo(100, 0);
    pView->startAnimation();
    EXPECT_FALSE(pStreak->isVisible());
    harness().runFor(0.6);
    EXPECT_EQ(0, pStreak->getOpacity());

    pView->setInfo(100, 2);
    pView->startAnimation();
    EXPECT_TRUE(pStreak->isVisible());
    harness().runFor(0.15);
    EXPECT_GT(pStreak->getOpacity(), 0);
    EXPECT_LT(pStreak->getOpacity(), 255);
    harness().runFor(0.2);
    EXPECT_EQ(255, pStreak->getOpacity());
}

// No setInfo comes before startAnimation, so the streak stays at 2. A glow would add a snapshot
// child, which is why an equal child count shows that nothing started.
TEST_F(PvPViewTest, AnUnchangedStreakDoesNothing)
{
    start();
    PvPBattleInfoView* pView = battleInfo(100, 2);
    const int children = pView->getWinningStreakCountView()->getChildrenCount();

    pView->startAnimation();

    EXPECT_EQ(children, pView->getWinningStreakCountView()->getChildrenCount());
}

// Each wait of 0.25 seconds runs a little past the 0.2 second fade, so the opacity has reached its
// end value and can be compared exactly.
TEST_F(PvPViewTest, HidingAndShowingFadeOverAFifthOfASecond)
{
    start();
    PvPBattleInfoView* pView = battleInfo(100, 0);

    pView->hide();
    harness().runFor(0.25);
    EXPECT_EQ(0, pView->getOpacity());
    pView->show();
    harness().runFor(0.25);
    EXPECT_EQ(255, pView->getOpacity());
}

TEST_F(PvPViewTest, TheBattleInfoTakesItsLayoutsSizeAndAnchorPoint)
{
    start();
    PvPBattleInfoView* pView = battleInfo(100, 0);

    EXPECT_EQ(engine::Size(300, 100), pView->getContentSize());
    EXPECT_EQ(0.0F, pView->getAnchorPoint().x);
    EXPECT_EQ(1.0F, pView->getAnchorPoint().y);
}

// The layout itself loads here and only one named part is absent. Creation then gives null instead
// of a half-built view.
TEST_F(PvPViewTest, ALayoutWithoutAPartFailsWithItsLine)
{
    start("groupWinningStreakCountView");

    EXPECT_EQ(nullptr, PvPBattleInfoView::create(100, 0));
    EXPECT_TRUE(log().contains("Failed to get component [pvp battle info view]."));
}

// Starts with an empty package instead of start(), so no root exists and the views are created
// without a parent.
TEST_F(PvPViewTest, AMissingLayoutFailsWithItsLine)
{
    startWith(resourcetest::StorageContents());

    EXPECT_EQ(nullptr, PvPPointView::create(100));
    EXPECT_TRUE(log().contains("Failed to load [pvp point view] file. gui/HUD/pvp_point_view.lua"));
    EXPECT_EQ(nullptr, PvPWinningStreakCountView::create(2));
    EXPECT_TRUE(log().contains("Failed to load [pvp winning streak count view] file."));
}

TEST_F(PvPViewTest, TheStreakViewShowsFromTwoWinsInARow)
{
    start();
    // This view is never added to a parent, so the RefPtr is what keeps it alive through the loop.
    engine::RefPtr<PvPWinningStreakCountView> pStreak = PvPWinningStreakCountView::create(0);
    ASSERT_NE(nullptr, pStreak.get());
    for (const auto& [count, visible] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}, {15, true}}) {
        // The label takes the count even while the view is hidden: 0 and 1 are stored but not
        // visible, 2 and 15 are both.
        pStreak->setCount(count);
        EXPECT_EQ(visible, pStreak->isVisible()) << count;
        EXPECT_EQ(count, pStreak->getLabel()->getNumber());
    }
    EXPECT_EQ(0.5F, pStreak->getAnchorPoint().x);
}

} // namespace
