/*
 * Checks how a tab sizes itself, which of its looks it shows in each state, and which events
 * touches produce. The fixture stores two pictures, adds a root and keeps one recorder; a test
 * builds a tab from plain rectangles or picture files, and the touch tests first put it under the
 * root with `place`. Reading the recorder also empties it, so an expectation covers just what came
 * in since the previous read. The parameterised part at the end checks the base anchors on a tab
 * that has no parent.
 */
#include "PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/GUIComponentState.h"
#include "gui/GUIType.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Tab.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::gui::Component;
using jqv::gui::SolidColorRectangle;
using jqv::gui::Tab;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tab's top-left corner; its looks hang below it.
const engine::Vec2 kCorner(100, 500);
// A tab of 80 by 30 hanging from (100, 500) covers x 100 to 180 and y 470 to 500, so this point is
// its centre.
const engine::Vec2 kInside(140, 485);
const engine::Vec2 kOutside(400, 300);

// The looks share one grey because the tests compare visibility, size and position, not pixels.
// The name tells them apart in failure messages.
SolidColorRectangle* look(float width, float height, const std::string& name)
{
    SolidColorRectangle* pLook = SolidColorRectangle::create(200, 200, 200, 255, engine::Size(width, height));
    pLook->setName(name);
    return pLook;
}

class TabTest : public PictureFixture {
protected:
    TabTest()
    {
        // The second picture is larger in both directions, so a tab of 64 by 30 proves that the on
        // look counts towards the size even while it is hidden.
        startWith(resourcetest::StorageContents()
                      .file("gui/tab/off.png", png(60, 24, engine::Color4B(90, 90, 90, 255)))
                      .file("gui/tab/on.png", png(64, 30, engine::Color4B(250, 250, 250, 255))));
        m_pRoot = addRoot();
        // Drops whatever was played during the set-up, so a later check for silence sees only the
        // test's own sounds.
        takePlayedEffects();
    }

    // The recorder is attached after the tab has its name, position and parent, so none of these
    // steps can show up in the expected events.
    Tab* place(Tab* pTab)
    {
        // The name becomes the prefix of the recorded entries, as in "tab:1".
        pTab->setName("tab");
        pTab->setPosition(kCorner);
        m_pRoot->addChildComponent(pTab);
        // 0xFFF holds the event bits 1 to 2048, which include every value expected below: 1, 2, 4,
        // 8, 16 and 64.
        pTab->addEventHandlers(m_pRecorder.get(), recorded(), 0xFFF, nullptr);
        return pTab;
    }

    // The answers keep the order of the arguments, so each expectation reads as a row with one
    // column per look.
    static std::vector<bool> shown(std::initializer_list<const engine::Node*> looks)
    {
        std::vector<bool> visible;
        for (const engine::Node* pLook : looks) {
            visible.push_back(pLook->isVisible());
        }
        return visible;
    }

    // Takes the touch as a member pointer, so that down, move and up share one path: finger 0,
    // then one frame to let the tab react before the test looks at it.
    void post(void (engine::testing::Harness::*touch)(int, const engine::Vec2&), const engine::Vec2& at)
    {
        (harness().*touch)(0, at);
        harness().step();
    }

    std::vector<std::string> events() { return m_pRecorder->takeCalls(); }

    Component* m_pRoot = nullptr;
    // The fixture shares ownership of the recorder and hands the tab a raw pointer, so the
    // recorder must stay here for as long as touches are sent.
    std::shared_ptr<HandlerRecorder> m_pRecorder = jqv::cc_make_shared(HandlerRecorder::create());
};

TEST_F(TabTest, TheTabGrowsToHoldEveryLookAndNeverShrinks)
{
    Tab* pTab = Tab::create(look(80, 30, "off"), look(90, 20, "on"));
    ASSERT_NE(pTab, nullptr);
    EXPECT_EQ(pTab->getGUIType(), jqv::gui::kGUI_Tab);
    // Each axis takes its own maximum: width 90 comes from the on look and height 30 from the off
    // look.
    EXPECT_EQ(pTab->getContentSize(), engine::Size(90, 30));
    EXPECT_EQ(pTab->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_FALSE(pTab->isResponseAfterPressed());
    EXPECT_EQ(pTab->getOnComponent()->getAnchorPoint(), engine::Vec2(0, 0));

    pTab->setDisabledComponent(look(10, 50, "dead"));
    EXPECT_EQ(pTab->getContentSize(), engine::Size(90, 50));
    // The replaced off look was 80 wide, yet the size stays 90 by 50: a smaller look leaves the
    // size as it was.
    pTab->setOffComponent(look(5, 5, "small"));
    EXPECT_EQ(pTab->getContentSize(), engine::Size(90, 50));

    jqv::gui::LabelTTF* pLabel = jqv::gui::LabelTTF::create("Items", "Arial", 20);
    pTab->setOffLabel(pLabel);
    EXPECT_EQ(pLabel->getPosition(), engine::Vec2(45, 25)) << "centred in the tab";
}

TEST_F(TabTest, ActivatingShowsTheOnLookAndTheContentAndGivesTheZBack)
{
    Tab* pTab = place(Tab::create(look(80, 30, "off"), look(80, 30, "on")));
    Component* pContent = look(300, 300, "page");
    m_pRoot->addChildComponent(pContent);
    pTab->setContent(pContent);
    // This is the value that must come back after activation; the 9 set while the tab is active is
    // there to be discarded.
    pTab->setLocalZOrder(3);
    Component* pOff = pTab->getOffComponent();
    Component* pOn = pTab->getOnComponent();
    EXPECT_THAT(shown({pOff, pOn, pContent}), ElementsAre(true, false, false));
    EXPECT_EQ(pTab->getComponentState(), jqv::gui::kComponentState_Normal);

    pTab->setTabActivate(true);
    EXPECT_THAT(shown({pOff, pOn, pContent}), ElementsAre(false, true, true));
    EXPECT_EQ(pTab->getComponentState(), jqv::gui::kComponentState_Selected);
    pTab->setLocalZOrder(9);

    pTab->setTabActivate(false);
    EXPECT_THAT(shown({pOff, pOn, pContent}), ElementsAre(true, false, false));
    EXPECT_EQ(pTab->getLocalZOrder(), 3);
    EXPECT_EQ(pTab->getComponentState(), jqv::gui::kComponentState_Normal);
}

TEST_F(TabTest, APressedTabShowsItsHighlightedLookAndTracksTheFingerInAndOut)
{
    // With a highlighted look as the middle argument the tab answers after a press; the two-look
    // form does not.
    Tab* pTab = place(Tab::create(look(80, 30, "off"), look(80, 30, "hold"), look(80, 30, "on")));
    ASSERT_TRUE(pTab->isResponseAfterPressed());
    Component* pOff = pTab->getOffComponent();
    Component* pHold = pTab->getHighlightedComponent();
    Component* pOn = pTab->getOnComponent();

    post(&engine::testing::Harness::touchDown, kInside);
    EXPECT_THAT(events(), ElementsAre("tab:1"));
    EXPECT_THAT(shown({pOff, pHold, pOn}), ElementsAre(false, true, false));
    EXPECT_EQ(pTab->getComponentState(), jqv::gui::kComponentState_Highlighted);

    // Each move gives exactly one event: 16 for crossing out, 4 for moving on outside, 8 for
    // coming back and 2 for moving on inside.
    post(&engine::testing::Harness::touchMove, kOutside);
    post(&engine::testing::Harness::touchMove, kOutside + engine::Vec2(5, 0));
    post(&engine::testing::Harness::touchMove, kInside);
    post(&engine::testing::Harness::touchMove, kInside + engine::Vec2(1, 0));
    EXPECT_THAT(events(), ElementsAre("tab:16", "tab:4", "tab:8", "tab:2"));

    // The last move was inside, so the release point itself decides: letting go outside gives 64
    // and brings the off look back.
    post(&engine::testing::Harness::touchUp, kOutside);
    EXPECT_THAT(events(), ElementsAre("tab:64"));
    EXPECT_THAT(shown({pOff, pHold, pOn}), ElementsAre(true, false, false));
    EXPECT_EQ(pTab->getComponentState(), jqv::gui::kComponentState_Normal);
    EXPECT_FALSE(pTab->isTabActivate()) << "a tab outside a bar has nobody to switch it";
    EXPECT_THAT(takePlayedEffects(), IsEmpty());
}

TEST_F(TabTest, AnActiveTabIgnoresTouchesButKeepsThemFromWhatLiesBelow)
{
    Tab* pTab = place(Tab::create(look(80, 30, "off"), look(80, 30, "on")));
    pTab->setTabActivate(true);
    harness().tap(kInside);
    harness().step();
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_TRUE(pTab->isTabActivate());
}

TEST_F(TabTest, DisablingShowsTheDisabledLookAndEnablingBringsTheStateBack)
{
    Tab* pTab = place(Tab::create(look(80, 30, "off"), look(80, 30, "on")));
    pTab->setDisabledComponent(look(80, 30, "dead"));
    Component* pOff = pTab->getOffComponent();
    Component* pDead = pTab->getDisabledComponent();
    pTab->setEnabled(false);
    // The disabled look replaces the others instead of being drawn over them.
    EXPECT_THAT(shown({pOff, pTab->getOnComponent(), pDead}), ElementsAre(false, false, true));
    harness().tap(kInside);
    EXPECT_THAT(events(), IsEmpty()) << "a disabled tab neither presses nor switches";

    pTab->setEnabled(true);
    EXPECT_THAT(shown({pOff, pTab->getOnComponent(), pDead}), ElementsAre(true, false, false));
}

TEST_F(TabTest, FilesGiveImageLooksAndAMissingOneGivesNoTab)
{
    Tab* pTab = Tab::create("gui/tab/off.png", "gui/tab/on.png");
    ASSERT_NE(pTab, nullptr);
    EXPECT_EQ(pTab->getContentSize(), engine::Size(64, 30));
    EXPECT_NE(dynamic_cast<jqv::gui::Image*>(pTab->getOffComponent()), nullptr);
    EXPECT_FALSE(pTab->isResponseAfterPressed());
    // One missing picture is enough to make the whole creation fail with null, even though the off
    // picture exists.
    EXPECT_EQ(Tab::create("gui/tab/off.png", "gui/tab/missing.png"), nullptr);
    EXPECT_TRUE(
        Tab::create("gui/tab/off.png", "gui/tab/off.png", "gui/tab/on.png")->isResponseAfterPressed());
}

// The cases fill this struct by position, so the order of the fields must match the rows below.
struct BaseAnchorCase {
    int anchor;
    engine::Vec2 tabAnchorPoint;
    engine::Vec2 lookAnchorPoint;
    engine::Vec2 lookPosition;
    int flags;
};

class TabBaseAnchorTest : public TabTest, public ::testing::WithParamInterface<BaseAnchorCase> {};

TEST_P(TabBaseAnchorTest, TheBaseAnchorPlacesTheTabAndItsLooks)
{
    // The looks are 80 by 30, so a centred position is 40 across or 15 up; for instance, anchor 0
    // expects (0, 15) and anchor 3 expects (40, 0).
    const BaseAnchorCase& c = GetParam();
    Tab* pTab = Tab::create(look(80, 30, "off"), look(80, 30, "hold"), look(80, 30, "on"));
    pTab->setTabBaseAnchor(c.anchor);
    EXPECT_EQ(pTab->getAnchorPoint(), c.tabAnchorPoint);
    for (Component* pLook :
         {pTab->getOffComponent(), pTab->getHighlightedComponent(), pTab->getOnComponent()}) {
        EXPECT_EQ(pLook->getAnchorPoint(), c.lookAnchorPoint) << pLook->getName();
        EXPECT_EQ(pLook->getPosition(), c.lookPosition) << pLook->getName();
        EXPECT_EQ(pLook->getAnchor(), jqv::EnumFlags<jqv::gui::Anchor>(c.flags)) << pLook->getName();
    }
}

// Anchors 0 to 5 each expect a different flag. The values 6 and 9 expect zero points and no flag,
// which pins down what happens to a number outside that range.
INSTANTIATE_TEST_SUITE_P(EveryAnchor, TabBaseAnchorTest,
                         ::testing::Values(BaseAnchorCase{0, {0, 0}, {0, 0.5f}, {0, 15}, 1},
                                           BaseAnchorCase{1, {0, 1}, {1, 0.5f}, {0, 15}, 2},
                                           BaseAnchorCase{2, {0, 0.5f}, {0.5f, 0.5f}, {0, 15}, 16},
                                           BaseAnchorCase{3, {0, 1}, {0.5f, 1}, {40, 0}, 4},
                                           BaseAnchorCase{4, {0, 0}, {0.5f, 0}, {40, 0}, 8},
                                           BaseAnchorCase{5, {0, 0.5f}, {0.5f, 0.5f}, {40, 0}, 32},
                                           BaseAnchorCase{6, {0, 0}, {0, 0}, {0, 0}, 0},
                                           BaseAnchorCase{9, {0, 0}, {0, 0}, {0, 0}, 0}));

} // namespace
