/*
 * Checks a TabBar that lays out its tabs and keeps at most one of them active. Tabs join through
 * addTab, which attaches a shared recorder, and the tests press and release them by touches sent
 * through the harness. The outcome is read from the bar's active tab, from which look of a tab is
 * visible and from the recorded events, written as the tab's name and the event's number. Reading
 * the events also empties the record, so each check sees only what happened since the last one.
 */
#include "PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/GUIType.h"
#include "gui/Group.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/TabGroup.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::gui::Component;
using jqv::gui::SolidColorRectangle;
using jqv::gui::Tab;
using jqv::gui::TabBar;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets the twelve lowest bits, which include the events 1, 32 and 1024 that the tests expect.
constexpr int kAllTouchEvents = 0xFFF;

SolidColorRectangle* look(float width, float height)
{
    return SolidColorRectangle::create(200, 200, 200, 255, engine::Size(width, height));
}

// The middle of a node on screen.
engine::Vec2 centreOf(const engine::Node* pNode)
{
    // The point is in the node's own coordinates, measured from its lower-left corner, before it
    // is turned into world space.
    const engine::Size& size = pNode->getContentSize();
    return pNode->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

class TabBarTest : public PictureFixture {
protected:
    TabBarTest()
    {
        startWith(resourcetest::StorageContents());
        m_pBar = TabBar::create(engine::Rect(0, 1000, 720, 80));
        addRoot()->addChildComponent(m_pBar);
        // Drops the effects played so far, so a test sees only the sounds it causes itself.
        takePlayedEffects();
    }

    // A 100 x 40 tab named "tab<n>", with a pressed look when asked, its events recorded.
    Tab* addTab(bool pressedLook = false, bool enabled = true)
    {
        Tab* pTab = pressedLook ? Tab::create(look(100, 40), look(100, 40), look(100, 40))
                                : Tab::create(look(100, 40), look(100, 40));
        // The number is taken before the tab is stored, so the first one is "tab0" and names match
        // indices in m_tabs.
        pTab->setName("tab" + std::to_string(m_tabs.size()));
        // Enabled state and recorder are set before the tab joins the bar, because joining can
        // make it the active one. A disabled tab must be known as such by then, and any event sent
        // on joining must be caught.
        pTab->setEnabled(enabled);
        pTab->addEventHandlers(m_pRecorder.get(), recorded(), kAllTouchEvents, nullptr);
        m_pBar->addChildComponent(pTab);
        m_tabs.push_back(pTab);
        return pTab;
    }

    void addTabs(int count)
    {
        for (int i = 0; i < count; ++i) {
            addTab();
        }
        harness().step();
    }

    void press(Tab* pTab)
    {
        // The off look serves as the target even while hidden, since only its place and size are
        // used.
        harness().touchDown(0, centreOf(pTab->getOffComponent()));
        harness().step();
    }

    void release(Tab* pTab)
    {
        harness().touchUp(0, centreOf(pTab->getOffComponent()));
        harness().step();
    }

    std::vector<std::string> events() { return m_pRecorder->takeCalls(); }

    TabBar* m_pBar = nullptr;
    std::vector<Tab*> m_tabs;
    std::shared_ptr<HandlerRecorder> m_pRecorder = jqv::cc_make_shared(HandlerRecorder::create());
};

TEST_F(TabBarTest, ABarLaysItsTabsOutInARowAlongItsBottomEdge)
{
    EXPECT_EQ(m_pBar->getGUIType(), jqv::gui::kGUI_TabBar);
    EXPECT_EQ(m_pBar->getPosition(), engine::Vec2(0, 1000));
    EXPECT_EQ(m_pBar->getContentSize(), engine::Size(720, 80));
    EXPECT_EQ(m_pBar->getScrollDirection(), jqv::gui::ScrollArea::kScrollHorizontal);
    EXPECT_EQ(m_pBar->getScrollBarType(), jqv::gui::ScrollArea::kScrollBar_Invisible);
    EXPECT_FALSE(m_pBar->isAllowScrollWithSmallerGroup());
    EXPECT_EQ(m_pBar->getTabAlign(), jqv::gui::kTabGroupBaseAlignBottom);
    EXPECT_EQ(m_pBar->getTabCount(), 0);
    EXPECT_EQ(m_pBar->getActivateTab(), nullptr);

    addTabs(3);
    EXPECT_EQ(m_pBar->getTabCount(), 3);
    EXPECT_TRUE(m_pBar->getTabGroup()->isAlignHorizonal());
    std::vector<float> xs;
    for (Tab* pTab : m_tabs) {
        xs.push_back(pTab->getPositionX());
        EXPECT_EQ(pTab->getAnchor(), jqv::EnumFlags<jqv::gui::Anchor>(jqv::gui::Anchor::kBottom));
        EXPECT_EQ(pTab->getTabBar(), m_pBar);
    }
    // Each tab is 100 wide, so they stand side by side without a gap.
    EXPECT_THAT(xs, ElementsAre(0, 100, 200));
}

TEST_F(TabBarTest, TheFirstEnabledTabIsActiveAndATouchedOneSwitchesOnTouchDown)
{
    addTabs(3);
    EXPECT_EQ(m_pBar->getActivateTab(), m_tabs[0]);
    EXPECT_TRUE(m_tabs[0]->getOnComponent()->isVisible());
    EXPECT_THAT(events(), IsEmpty()) << "the first tab becomes active quietly";

    press(m_tabs[2]);
    // Without a pressed look the switch comes with the press: 1024 is sent before 1, and the
    // release adds nothing.
    EXPECT_THAT(events(), ElementsAre("tab2:1024", "tab2:1"));
    EXPECT_EQ(m_pBar->getActivateTab(), m_tabs[2]);
    // The active tab's z equals the number of tabs, here 3, while the others stay at 0.
    EXPECT_EQ(m_tabs[2]->getLocalZOrder(), 3) << "drawn above every other tab";
    EXPECT_EQ(m_tabs[0]->getLocalZOrder(), 0) << "back to its z of before";
    EXPECT_FALSE(m_tabs[0]->isTabActivate());
    EXPECT_FALSE(m_tabs[0]->getOnComponent()->isVisible());
    EXPECT_TRUE(m_tabs[0]->getOffComponent()->isVisible());
    EXPECT_EQ(takePlayedEffects(), std::vector<std::string>{effectPath(jqv::MultiID())});

    release(m_tabs[2]);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(TabBarTest, ATabWithAPressedLookSwitchesOnlyOnReleaseInside)
{
    addTab(true);
    Tab* pSecond = addTab(true);
    harness().step();
    press(pSecond);
    // The press sends only 1 and shows the highlighted look; the switch, with its 1024, waits for
    // the release.
    EXPECT_THAT(events(), ElementsAre("tab1:1"));
    EXPECT_EQ(m_pBar->getActivateTab(), m_tabs[0]);
    EXPECT_TRUE(pSecond->getHighlightedComponent()->isVisible());

    release(pSecond);
    EXPECT_THAT(events(), ElementsAre("tab1:1024", "tab1:32"));
    EXPECT_EQ(m_pBar->getActivateTab(), pSecond);
    EXPECT_FALSE(pSecond->getHighlightedComponent()->isVisible());
    EXPECT_TRUE(pSecond->getOnComponent()->isVisible());
}

TEST_F(TabBarTest, TouchingTheActiveTabChangesNothing)
{
    addTabs(2);
    press(m_tabs[0]);
    release(m_tabs[0]);
    // Not even the press event is sent for a tab that is already active.
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(m_pBar->getActivateTab(), m_tabs[0]);
}

TEST_F(TabBarTest, ADisabledFirstTabLeavesTheBarWithoutAnActiveTabUntilAnEnabledOneComes)
{
    addTab(false, false);
    EXPECT_EQ(m_pBar->getActivateTab(), nullptr);
    Tab* pEnabled = addTab();
    // The switch happens as the tab is added, with no frame needed.
    EXPECT_EQ(m_pBar->getActivateTab(), pEnabled);
    EXPECT_EQ(pEnabled->getLocalZOrder(), 2);
}

TEST_F(TabBarTest, DisablingTheActiveTabActivatesTheFirstEnabledOneQuietly)
{
    addTabs(3);
    press(m_tabs[1]);
    // Throws away the events of the press, so the later check covers only the disabling.
    events();
    m_tabs[1]->setEnabled(false);
    EXPECT_EQ(m_pBar->getActivateTab(), m_tabs[0]);
    EXPECT_TRUE(m_tabs[0]->isTabActivate());
    EXPECT_FALSE(m_tabs[1]->isTabActivate());
    EXPECT_THAT(events(), IsEmpty());

    // Once no enabled tab is left to take over, the bar has no active tab.
    for (Tab* pTab : m_tabs) {
        pTab->setEnabled(false);
    }
    EXPECT_EQ(m_pBar->getActivateTab(), nullptr);
}

TEST_F(TabBarTest, RemovingATabActivatesTheFirstEnabledOneAgain)
{
    addTabs(3);
    press(m_tabs[2]);
    m_pBar->removeChildComponent(m_tabs[2]);
    EXPECT_EQ(m_pBar->getTabCount(), 2);
    // The choice falls on the first enabled tab in order, not on a neighbour of the removed one.
    EXPECT_EQ(m_pBar->getActivateTab(), m_tabs[0]);
    EXPECT_EQ(m_tabs[2]->getTabBar(), nullptr);

    m_pBar->removeAllChildComponents();
    EXPECT_EQ(m_pBar->getTabCount(), 0);
    EXPECT_EQ(m_pBar->getActivateTab(), nullptr);
}

TEST_F(TabBarTest, TheBarScrollsUnderADragOnlyWhenAllowed)
{
    // Ten tabs are 1000 wide in a bar of 720, so there are 280 points to scroll once that is
    // allowed.
    addTabs(10);
    const engine::Vec2 from = centreOf(m_tabs[5]->getOffComponent());
    const float start = m_pBar->getTabGroup()->getPositionX();
    harness().drag(from, from - engine::Vec2(200, 0), 8);
    harness().step();
    EXPECT_EQ(m_pBar->getTabGroup()->getPositionX(), start);

    m_pBar->setCanScroll(true);
    // The same start point still hits tab 5, because the first drag moved nothing.
    harness().drag(from, from - engine::Vec2(200, 0), 8);
    EXPECT_LT(m_pBar->getTabGroup()->getPositionX(), start - 100);
}

TEST_F(TabBarTest, ColumnAlignsLayTheTabsOutVertically)
{
    m_pBar->setTabAlign(jqv::gui::kTabGroupBaseAlignLeft);
    EXPECT_EQ(m_pBar->getScrollDirection(), jqv::gui::ScrollArea::kScrollVertical);
    EXPECT_TRUE(m_pBar->getTabGroup()->isAlignVertical());
    addTabs(2);
    // Tabs added after the alignment was set take it over, and the change to top below also
    // reaches tabs already in the bar.
    EXPECT_EQ(m_tabs[1]->getAnchor(), jqv::EnumFlags<jqv::gui::Anchor>(jqv::gui::Anchor::kLeft));
    m_pBar->setTabAlign(jqv::gui::kTabGroupBaseAlignTop);
    EXPECT_EQ(m_tabs[1]->getAnchor(), jqv::EnumFlags<jqv::gui::Anchor>(jqv::gui::Anchor::kTop));
}

} // namespace
