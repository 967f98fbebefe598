/*
 * Checks the winning streak counter above a name, whose picture comes from a view port. A fake
 * port, installed for the life of the fixture, makes views whose height is the count, so the boxes
 * show which count arrived. overName() stacks a name, the streak and a chat balloon, which makes a
 * change of the streak's size visible in the balloon's position. Without a port the counter cannot
 * be created.
 */
#include "WidgetFixture.h"

#include "character/port/WinningStreakCountViewPort.h"
#include "character/widget/PvPWinningStreakCount.h"

#include "game/testing/port/ScopedPort.h"

#include <memory>

namespace {

using jqv::PvPWinningStreakCount;

// A view 40 wide and as high as the count, shown from two wins on, as the HUD's view is.
class FakeStreakView final : public jqv::WinningStreakCountViewPort {
public:
    jqv::gui::Component* createView(int count) override
    {
        jqv::gui::Component* pView = jqv::gui::Component::create();
        // Creation goes through setCount(), so a new view follows the same rules for size and
        // visibility as an updated one.
        setCount(pView, count);
        return pView;
    }
    void setCount(jqv::gui::Component* pView, int count) override
    {
        // The view keeps its size even when hidden, so an empty streak must come from the counter
        // looking at the visibility.
        pView->setContentSize(engine::Size(40, static_cast<float>(count)));
        pView->setVisible(count > 1);
    }
};

class PvPWinningStreakCountTest : public WidgetFixture {
protected:
    PvPWinningStreakCountTest() { startLayer(); }

    // The name, the streak over it and a balloon over the streak.
    PvPWinningStreakCount* overName(int count)
    {
        // Each widget is aligned to the type of the one below it, so they have to be added from
        // the bottom up.
        EXPECT_NE(nullptr, m_pLayer->add(SizedWidget::create(jqv::kWidgetType_CharacterName, 50, 20), 1,
                                         engine::Vec2()));
        PvPWinningStreakCount* pStreak = PvPWinningStreakCount::create(count);
        EXPECT_NE(nullptr, pStreak);
        EXPECT_NE(nullptr, m_pLayer->add(pStreak, jqv::kWidgetType_CharacterName, 1, engine::Vec2(0, 4)));
        m_pBalloon = SizedWidget::create(jqv::kWidgetType_ChatBalloon, 60, 30);
        EXPECT_NE(nullptr,
                  m_pLayer->add(m_pBalloon, jqv::kWidgetType_PvPWinningStreakCount, 1, engine::Vec2()));
        return pStreak;
    }

    // Members are initialised before the constructor's body, so the port is already there when the
    // layer starts.
    testkit::ScopedPort<jqv::WinningStreakCountViewPort> m_view{std::make_unique<FakeStreakView>()};
    SizedWidget* m_pBalloon = nullptr;
};

TEST_F(PvPWinningStreakCountTest, AShownStreakTakesTheViewsSizeAboveTheName)
{
    // The name ends at 100 and the gap is 4, so the streak covers 104 to 116 and the balloon
    // starts at 116.
    PvPWinningStreakCount* pStreak = overName(12);
    EXPECT_EQ(pStreak->getType(), jqv::kWidgetType_PvPWinningStreakCount);
    EXPECT_EQ(pStreak->getContentSize(), engine::Size(40, 12));
    EXPECT_EQ(boxInRoot(*pStreak), engine::Rect(0, 104, 40, 12));
    EXPECT_EQ(boxInRoot(*m_pBalloon), engine::Rect(-10, 116, 60, 30));
}

TEST_F(PvPWinningStreakCountTest, AHiddenViewGivesNoSizeSoTheBalloonClosesTheGap)
{
    PvPWinningStreakCount* pStreak = overName(5);
    // One win hides the view and the streak's height becomes 0, so the balloon drops to 104. The
    // streak's own offset of 4 above the name remains.
    pStreak->setCount(1);
    EXPECT_FALSE(pStreak->getView()->isVisible());
    EXPECT_EQ(pStreak->getContentSize(), engine::Size());
    EXPECT_EQ(boxInRoot(*m_pBalloon), engine::Rect(-10, 104, 60, 30));

    // Shown again with a height of 3, the streak lifts the balloon to 107.
    pStreak->setCount(3);
    EXPECT_EQ(pStreak->getContentSize(), engine::Size(40, 3));
    EXPECT_EQ(boxInRoot(*m_pBalloon), engine::Rect(-10, 107, 60, 30));
}

// A plain test without the fixture, so no port is installed; the harness is all it sets up.
TEST(PvPWinningStreakCountWithoutHud, NoViewMeansNoCounter)
{
    engine::testing::Harness harness;
    EXPECT_EQ(nullptr, PvPWinningStreakCount::create(3));
}

} // namespace
