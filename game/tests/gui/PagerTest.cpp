/*
 * Drives a pager with simulated touches and checks where its pages stand, which index it reports
 * and which events it sends. The fixture builds a pager of 720 by 400 points at height 200, and a
 * recorder notes each event as a name and a number. Touch helpers run one frame after each touch,
 * so the pager has reacted before a test looks. A drag moves the page position, the release picks
 * a page or partition, and the frames that follow carry the position there. Taking the events
 * empties the recorder, so each check sees only what came since the last one.
 */
#include "PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/GUIType.h"
#include "gui/Group.h"
#include "gui/Pager.h"
#include "gui/Screen.h"
#include "gui/ScrollArea.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Window.h"

#include "engine/loop/Director.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::gui::Button;
using jqv::gui::Component;
using jqv::gui::Pager;
using jqv::gui::SolidColorRectangle;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr float kPageWidth = 720.0f;
constexpr float kPageHeight = 400.0f;
constexpr float kPagerY = 200.0f;
// Inside the pager's box, which spans 200 to 600 in height, and at half its width.
const engine::Vec2 kMiddle(360, 400);
constexpr int kPageEvents = jqv::gui::kEvent_PageScroll | jqv::gui::kEvent_PageSwitched;
const std::string kPageScroll = "pager:" + std::to_string(jqv::gui::kEvent_PageScroll);
const std::string kPageSwitched = "pager:" + std::to_string(jqv::gui::kEvent_PageSwitched);

// The page position of a pull past the first page, as the finger moved `pull` points rightward.
float pulledBeforeFirst(float pull)
{
    // A pull of 720 gives -0.5, which is -45 degrees and a position of about -254.6; a pull of 100
    // gives about -39.2.
    const float ratio = -pull / kPageWidth * 0.5f;
    // From a pull of 1440 on, the angle stays at a quarter turn. Without this stop the sine would
    // come back down and the page would return under a finger still pulling away.
    const float angle = ratio < -1.0f ? -1.5707964f : ratio * 90.0f * 0.017453292f;
    return std::sin(angle) * 0.5f * kPageWidth;
}

class PagerTest : public PictureFixture {
protected:
    PagerTest()
    {
        // The scroll area's default bar pictures, for the test that puts a scroll area on a page.
        startWith(resourcetest::StorageContents()
                      .file(jqv::gui::ScrollArea::kDefaultBarImagePath,
                            png(6, 30, engine::Color4B(90, 90, 90, 255)))
                      .file(jqv::gui::ScrollArea::kDefaultBaseImagePath,
                            png(6, 30, engine::Color4B(40, 40, 40, 255))));
        m_pRoot = addRoot();
        // A little more than the touch threshold, in points.
        m_threshold = jqv::gui::Screen::convertToPixel(jqv::gui::Screen::touchThreshhold() / 25.4f);
    }

    // Builds a pager whose pages already stand in place: the closing frame lets the layout settle
    // before a test touches it.
    Pager* makePager(int pages, int direction = Pager::kScroll_Horizontal)
    {
        Pager* pPager = Pager::create(direction);
        pPager->setName("pager");
        pPager->setAnchorPoint(engine::Vec2(0, 0));
        pPager->setPosition(0, kPagerY);
        pPager->setContentSize(engine::Size(kPageWidth, kPageHeight));
        for (int i = 0; i < pages; ++i) {
            // The green channel carries the page's index, by which the drawing test tells which
            // pages were drawn.
            SolidColorRectangle* pPage = SolidColorRectangle::create(
                10, static_cast<std::uint8_t>(i), 200, 255, engine::Size(kPageWidth, kPageHeight));
            pPage->setName("page" + std::to_string(i));
            pPager->addPage(pPage);
        }
        m_pRoot->addChildComponent(pPager);
        // Attached after the pages are added, so nothing sent while adding them is recorded.
        pPager->addEventHandlers(m_pRecorder.get(), recorded(), kPageEvents, nullptr);
        harness().step();
        return pPager;
    }

    void down(const engine::Vec2& at)
    {
        harness().touchDown(0, at);
        harness().step();
    }

    void moveTo(const engine::Vec2& at)
    {
        harness().touchMove(0, at);
        harness().step();
    }

    void up(const engine::Vec2& at)
    {
        harness().touchUp(0, at);
        harness().step();
    }

    // Page positions frame by frame for `frames` frames.
    std::vector<float> positions(const Pager& pager, int frames)
    {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            harness().step();
            seen.push_back(pager.getPagePosition());
        }
        return seen;
    }

    // Hands over the recorded events and leaves the recorder empty. Tests also call it just to
    // drop the events of their preparation.
    std::vector<std::string> events() { return m_pRecorder->takeCalls(); }

    Component* m_pRoot = nullptr;
    float m_threshold = 0.0f;
    std::shared_ptr<HandlerRecorder> m_pRecorder = jqv::cc_make_shared(HandlerRecorder::create());
};

TEST_F(PagerTest, PagesStandSideBySideInWrappersOfThePagersSize)
{
    Pager* pPager = makePager(3);
    EXPECT_EQ(pPager->getGUIType(), jqv::gui::kGUI_Pager);
    EXPECT_EQ(pPager->getNumPages(), 3u);
    EXPECT_EQ(pPager->getPageLength(), kPageWidth);
    EXPECT_EQ(pPager->getSwitchDuration(), 0.2f);
    EXPECT_FALSE(pPager->isEnabledPartitioning());
    const auto& wrappers = *pPager->getPageContainer()->getChildComponents();
    ASSERT_EQ(wrappers.size(), 3u);
    for (std::size_t i = 0; i < wrappers.size(); ++i) {
        EXPECT_EQ(wrappers[i]->getGUIType(), jqv::gui::kGUI_Window);
        EXPECT_EQ(wrappers[i]->getTag(), Pager::kTag_Page);
        EXPECT_EQ(wrappers[i]->getContentSize(), engine::Size(kPageWidth, kPageHeight));
        EXPECT_EQ(wrappers[i]->getPositionX(), kPageWidth * static_cast<float>(i));
    }
    // The pager lists the pages themselves as its children; the wrappers are seen only through the
    // page container.
    ASSERT_EQ(pPager->getChildComponents()->size(), 3u);
    EXPECT_EQ(pPager->getChildComponents()->front()->getName(), "page0");
    EXPECT_EQ(pPager->findChildComponentByName("page2")->getTag(), Pager::kTag_Page);
}

TEST_F(PagerTest, TheFirstPagePulledRightFollowsASineOfAtMostHalfAPageAndSpringsBack)
{
    Pager* pPager = makePager(3);
    down(kMiddle);
    std::vector<float> pulled;
    std::vector<float> expected;
    for (float pull : {100.0f, 250.0f, 500.0f, 900.0f, 1600.0f}) {
        // Each pull is measured from the point of the press, so the distances do not add up.
        moveTo(kMiddle + engine::Vec2(pull, 0));
        pulled.push_back(pPager->getPagePosition());
        expected.push_back(pulledBeforeFirst(pull));
    }
    for (std::size_t i = 0; i < pulled.size(); ++i) {
        EXPECT_THAT(pulled[i], FloatNear(expected[i], 0.01f)) << i;
    }
    // 1600 / 720 * 0.5 is about 1.11, past the stop at 1, so the sine is exactly -1 and the
    // position -360.
    EXPECT_EQ(pulled.back(), -kPageWidth / 2) << "never more than half a page";
    EXPECT_EQ(pPager->getCurrentPageIndex(), 0u);
    EXPECT_EQ(pPager->getScrollState(), Pager::kScrollState_Dragging);
    EXPECT_THAT(events(), ElementsAre(kPageScroll)) << "once per touch";

    up(kMiddle + engine::Vec2(1600, 0));
    const std::vector<float> back = positions(*pPager, 40);
    for (std::size_t i = 1; i < back.size(); ++i) {
        // The spring may not swing past the first page.
        EXPECT_LE(back[i], 0.0f) << i;
        // The state is read after all forty frames have run. Steps that start from the full half
        // page are left out of the comparison.
        if (pPager->getScrollState() == Pager::kScrollState_Idle && back[i - 1] > -kPageWidth / 2) {
            EXPECT_GE(back[i], back[i - 1]) << "frame " << i;
        }
    }
    EXPECT_EQ(back.back(), 0.0f);
    EXPECT_EQ(pPager->getCurrentPageIndex(), 0u);
    EXPECT_THAT(events(), ElementsAre(kPageSwitched));
}

TEST_F(PagerTest, TheLastPageOverscrollsToJustUnderHalfAPage)
{
    Pager* pPager = makePager(3);
    pPager->setPageImmediately(2);
    EXPECT_EQ(pPager->getPagePosition(), 2 * kPageWidth);
    EXPECT_THAT(events(), ElementsAre(kPageScroll, kPageSwitched));
    down(kMiddle);
    moveTo(kMiddle - engine::Vec2(300, 0));
    // The pull past the last page mirrors the one before the first: 300 points give 18.75 degrees
    // and about 115.7 points beyond 1440.
    const float ratio = 300.0f / kPageWidth * 0.5f;
    EXPECT_THAT(
        pPager->getPagePosition(),
        FloatNear(2 * kPageWidth + std::sin(ratio * 90.0f * 0.017453292f) * 0.5f * kPageWidth, 0.01f));
    moveTo(kMiddle - engine::Vec2(2000, 0));
    // The stop lies a little short of half a page because 1800 / 720 + 0.5 is exactly 3, which
    // would name a page that does not exist.
    EXPECT_THAT(pPager->getPagePosition(), FloatNear(2 * kPageWidth + 0.49999f * kPageWidth, 0.01f));
    EXPECT_EQ(pPager->getCurrentPageIndex(), 2u) << "the index never passes the last page";
}

// The direction is the finger's: a flick to the right (1) brings in the page before, a flick to
// the left (-1) the page after.
struct FlickCase {
    float direction;
    unsigned expectedPage;
};

class PagerFlickTest : public PagerTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(PagerFlickTest, AQuickShortFlickMovesToTheNeighbourPageWithAnEasedMove)
{
    Pager* pPager = makePager(3);
    pPager->setPageImmediately(1);
    // Drops the two events that the jump to page 1 has sent.
    events();
    // Twice the threshold, so the first move alone is enough to start a drag.
    const float step = 2.0f * m_threshold * GetParam().direction;
    down(kMiddle);
    moveTo(kMiddle + engine::Vec2(step, 0));
    moveTo(kMiddle + engine::Vec2(2 * step, 0));
    EXPECT_EQ(pPager->getCurrentPageIndex(), 1u) << "still on the page it started on";
    EXPECT_THAT(pPager->getFlingSpeed(), FloatNear(0.5f * step, 0.01f));
    up(kMiddle + engine::Vec2(2 * step, 0));
    // The index names the target as soon as the finger lifts, while the position still has to
    // travel there.
    EXPECT_EQ(pPager->getCurrentPageIndex(), GetParam().expectedPage);
    EXPECT_EQ(pPager->getScrollState(), Pager::kScrollState_Idle);
    // One scroll event belongs to the drag and one to the eased move; the switched event waits
    // until that move has arrived.
    EXPECT_THAT(events(), ElementsAre(kPageScroll, kPageScroll));

    const float target = kPageWidth * static_cast<float>(GetParam().expectedPage);
    const std::vector<float> moving = positions(*pPager, 12);
    for (std::size_t i = 1; i < moving.size(); ++i) {
        // The distance to the target may never grow, so the move neither overshoots nor turns
        // back.
        EXPECT_GE(std::fabs(moving[i - 1] - target), std::fabs(moving[i] - target)) << "frame " << i;
    }
    EXPECT_EQ(moving.back(), target);
    EXPECT_THAT(events(), ElementsAre(kPageSwitched));
}

INSTANTIATE_TEST_SUITE_P(BothWays, PagerFlickTest,
                         ::testing::Values(FlickCase{1.0f, 0u}, FlickCase{-1.0f, 2u}));

TEST_F(PagerTest, MovesStopAtTheEndsAndSendNothingThere)
{
    Pager* pPager = makePager(3);
    pPager->movePrevPage();
    harness().runFor(0.5);
    EXPECT_THAT(events(), IsEmpty());
    // A number past the end is held to the last page, here 2, and the index takes it before the
    // position arrives.
    pPager->moveToPage(7);
    EXPECT_EQ(pPager->getCurrentPageIndex(), 2u);
    harness().runFor(0.5);
    EXPECT_EQ(pPager->getPagePosition(), 2 * kPageWidth);
    EXPECT_THAT(events(), ElementsAre(kPageScroll, kPageSwitched));
    pPager->moveNextPage();
    harness().runFor(0.5);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(PagerTest, WithoutPagesTheIndexStaysZeroWhereverTheFingerPulls)
{
    Pager* pPager = makePager(0);
    pPager->setCurrentPageIndex(5);
    EXPECT_EQ(pPager->getCurrentPageIndex(), 0u);
    down(kMiddle);
    moveTo(kMiddle - engine::Vec2(200, 0));
    // Below -360 the nearest page number is negative, and the index must still read 0.
    EXPECT_LT(pPager->getPagePosition() / kPageWidth + 0.5f, 0.0f) << "rounds below page 0";
    EXPECT_EQ(pPager->getCurrentPageIndex(), 0u);
    up(kMiddle - engine::Vec2(200, 0));
    harness().runFor(1.0);
    EXPECT_EQ(pPager->getCurrentPageIndex(), 0u);
}

TEST_F(PagerTest, APageButtonGetsItsTapAndIsCancelledOnceThePagerDrags)
{
    Pager* pPager = makePager(0);
    Component* pContent = Component::create();
    Button* pButton =
        Button::create(SolidColorRectangle::create(0, 0, 0, 255, engine::Size(100, 60)), nullptr);
    pButton->setName("btn");
    pButton->setPosition(360, 200);
    // The mask takes in all events numbered 1 to 128, so the lists below show the button's whole
    // sequence.
    pButton->addEventHandlers(m_pRecorder.get(), recorded(), 0xFF, nullptr);
    pContent->addChildComponent(pButton);
    pPager->addPage(pContent);
    harness().step();
    // The middle of the button's face of 100 by 60.
    const engine::Vec2 onButton = pButton->getNormalComponent()->convertToWorldSpace(engine::Vec2(50, 30));

    down(onButton);
    // Half the threshold is too short for a drag, so the touch remains a tap.
    moveTo(onButton + engine::Vec2(m_threshold / 2, 0));
    up(onButton + engine::Vec2(m_threshold / 2, 0));
    EXPECT_THAT(events(), ElementsAre("btn:1", "btn:2", "btn:32"));

    down(onButton);
    // At twice the threshold the pager takes the touch over: the button gets its 128 before the
    // pager reports its own scroll, and the release no longer gives it a 32.
    moveTo(onButton + engine::Vec2(-2 * m_threshold, 0));
    EXPECT_THAT(events(), ElementsAre("btn:1", "btn:128", kPageScroll));
    up(onButton + engine::Vec2(-2 * m_threshold, 0));
    EXPECT_THAT(events(), Not(Contains("btn:32")));
}

TEST_F(PagerTest, ALockedPagerLeavesTheDragToTheScrollerInside)
{
    Pager* pPager = makePager(3);
    pPager->enableScrollLock();
    down(kMiddle);
    // Far beyond the threshold, so only the lock can be what holds the pager still.
    moveTo(kMiddle - engine::Vec2(200, 0));
    EXPECT_EQ(pPager->getPagePosition(), 0.0f);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(PagerTest, AScrollAreaDraggingOnThePageLocksThePager)
{
    Pager* pPager = makePager(0);
    jqv::gui::ScrollArea* pList = jqv::gui::ScrollArea::create();
    pList->setScrollBarType(jqv::gui::ScrollArea::kScrollBar_Invisible);
    pList->setPosition(0, 0);
    pList->setContentSize(engine::Size(kPageWidth, kPageHeight));
    // Ten rows of 100 make 1000 points of content in a box of 400, so the list has something to
    // scroll.
    for (int row = 0; row < 10; ++row) {
        SolidColorRectangle* pRow = SolidColorRectangle::create(0, 0, 0, 255, engine::Size(kPageWidth, 100));
        pRow->setAnchorPoint(engine::Vec2(0, 1));
        pList->addChildComponent(pRow);
    }
    pPager->addPage(pList);
    pPager->addPage(SolidColorRectangle::create(10, 1, 200, 255, engine::Size(kPageWidth, kPageHeight)));
    harness().step();

    down(kMiddle);
    // The first move is purely vertical, so the list starts its drag before the pager could start
    // one.
    moveTo(kMiddle + engine::Vec2(0, 40));
    EXPECT_TRUE(pPager->isScrollLock()) << "the list drags";
    // The sideways move of 300 would turn the pages of an unlocked pager; the lock lasts until the
    // finger lifts.
    moveTo(kMiddle + engine::Vec2(-300, 60));
    EXPECT_EQ(pPager->getPagePosition(), 0.0f);
    up(kMiddle + engine::Vec2(-300, 60));
    EXPECT_FALSE(pPager->isScrollLock());
    harness().runFor(0.5);
    EXPECT_EQ(pPager->getCurrentPageIndex(), 0u);
    EXPECT_THAT(events(), Not(Contains(kPageScroll)));
}

TEST_F(PagerTest, WithThreePartitionsTheDragSettlesOnThirdsOfAPage)
{
    Pager* pPager = makePager(3);
    pPager->enablePartitioning(3);
    EXPECT_EQ(pPager->getNumPartitions(), 3u);
    // 288 points lie closer to the partition at 240 than to the one at 480.
    harness().drag(kMiddle, kMiddle - engine::Vec2(0.4f * kPageWidth, 0), 60);
    harness().runFor(0.5);
    EXPECT_EQ(pPager->getPagePosition(), kPageWidth / 3);
    EXPECT_EQ(pPager->getCurrentPageIndex(), 0u);

    harness().drag(kMiddle, kMiddle - engine::Vec2(0.3f * kPageWidth, 0), 60);
    harness().runFor(0.5);
    EXPECT_THAT(pPager->getPagePosition(), FloatNear(2 * kPageWidth / 3, 0.01f))
        << "456 lies past half of 240 to 480";
    // At rest the index is the nearest page: 480 / 720 + 0.5 is about 1.17 and gives 1, while 240
    // gave about 0.83 and so 0.
    EXPECT_EQ(pPager->getCurrentPageIndex(), 1u);
}

// The coast halves the flick's speed once a step: with frames up to a second long the flick coasts as
// on a device of 30 frames a second and settles on the first partition, where one step of a whole
// long frame would throw it past the last page.
TEST_F(PagerTest, AFlickOnPartitionsSettlesAsAtThirtyFramesASecondHoweverLongItsFrames)
{
    Pager* pPager = makePager(3);
    pPager->enablePartitioning(3);
    std::vector<float> settled;
    for (const double frame : {1.0 / 30.0, 0.5, 1.0}) {
        harness().director().setAnimationInterval(frame);
        // Each round starts again from page 0, so that the three results can be compared.
        pPager->setPageImmediately(0);
        harness().drag(kMiddle, kMiddle - engine::Vec2(0.3f * kPageWidth, 0), 4);
        // At one second a frame these two seconds are only two frames, yet the flick must come to
        // rest within them.
        harness().runFor(2.0);
        settled.push_back(pPager->getPagePosition());
    }
    const float partition = kPageWidth / 3;
    EXPECT_THAT(settled, ElementsAre(FloatNear(partition, 0.01f), FloatNear(partition, 0.01f),
                                     FloatNear(partition, 0.01f)));
}

TEST_F(PagerTest, PagesDrawInsideThePagersBoxAndThoseOutsideAreLeftOut)
{
    Pager* pPager = makePager(3);
    pPager->setPageImmediately(1);
    // The frame inside makePager drew page 0, so another is needed to record the draws of page 1.
    harness().step();
    std::vector<int> drawnPages;
    for (const auto& draw : harness().device().draws()) {
        // Red 10 with blue 200 marks the pages and sorts out draws of anything else.
        if (!draw.vertices.empty() && draw.vertices[0].r == 10 && draw.vertices[0].b == 200) {
            drawnPages.push_back(draw.vertices[0].g);
            EXPECT_TRUE(draw.state.scissorEnabled);
            EXPECT_EQ(draw.state.scissorBox, engine::Rect(0, kPagerY, kPageWidth, kPageHeight));
        }
    }
    EXPECT_THAT(drawnPages, ElementsAre(1));
    // Clipping has to be off again after the pager, or whatever is drawn next would be cut to its
    // box.
    EXPECT_FALSE(harness().device().isScissorEnabled());
    EXPECT_EQ(pPager->calcScreenViewRect(), engine::Rect(0, kPagerY, kPageWidth, kPageHeight));
}

TEST_F(PagerTest, VerticalPagesFollowEachOtherDownward)
{
    Pager* pPager = makePager(3, Pager::kScroll_Vertical);
    EXPECT_EQ(pPager->getPageLength(), kPageHeight);
    EXPECT_EQ(pPager->getPagePosition(), 0.0f);
    const auto& wrappers = *pPager->getPageContainer()->getChildComponents();
    EXPECT_EQ(wrappers[0]->convertToWorldSpace(engine::Vec2()), engine::Vec2(0, kPagerY));

    // 280 points upward are more than half of the page length of 400, so the drag ends on the next
    // page.
    harness().drag(kMiddle, kMiddle + engine::Vec2(0, 0.7f * kPageHeight), 40);
    harness().runFor(0.5);
    EXPECT_EQ(pPager->getCurrentPageIndex(), 1u) << "pushed up, the page below comes in";
    // The page now shown has taken the place at the pager's corner that the first one held.
    EXPECT_EQ(wrappers[1]->convertToWorldSpace(engine::Vec2()), engine::Vec2(0, kPagerY));
}

TEST_F(PagerTest, PrevAndNextButtonsMoveOnePagePerTapHoweverOftenAttached)
{
    Pager* pPager = makePager(3);
    Button* pNext = Button::create(SolidColorRectangle::create(0, 0, 0, 255, engine::Size(80, 80)), nullptr);
    pNext->setPosition(600, 100);
    m_pRoot->addChildComponent(pNext);
    pPager->attachNextButton(pNext);
    // Attached twice on purpose: a second handler would make one tap move two pages, to index 2.
    pPager->attachNextButton(pNext);
    EXPECT_EQ(pNext->getTag(), Pager::kTag_NextButton);
    harness().step();
    const engine::Vec2 onNext = pNext->getNormalComponent()->convertToWorldSpace(engine::Vec2(40, 40));
    harness().tap(onNext);
    harness().runFor(0.5);
    EXPECT_EQ(pPager->getCurrentPageIndex(), 1u);
    // A single detach is enough after two attachments, and the next tap changes nothing.
    pPager->dettachNextButton(pNext);
    harness().tap(onNext);
    harness().runFor(0.5);
    EXPECT_EQ(pPager->getCurrentPageIndex(), 1u);

    Button* pPrev = Button::create();
    // The tag alone makes the pager attach a child as its button, without a call to an attach
    // method.
    pPager->addChildComponent(pPrev, 0, Pager::kTag_PrevButton);
    EXPECT_EQ(pPrev->getTag(), Pager::kTag_PrevButton);
    EXPECT_TRUE(pPrev->hasEventHandler(pPager, nullptr, jqv::gui::kEvent_TouchUpInside));
    // Three pages and the button; unlike the pages, the button gets no wrapper of its own to be
    // counted as a page.
    EXPECT_EQ(pPager->getChildComponents()->size(), 4u);

    // Removing the children takes the pages with them, so the next page added starts again at
    // position 0.
    pPager->removeAllChildComponents();
    EXPECT_EQ(pPager->getNumPages(), 0u);
    pPager->addPage(SolidColorRectangle::create(10, 0, 200, 255, engine::Size(kPageWidth, kPageHeight)));
    EXPECT_EQ(pPager->getNumPages(), 1u) << "the emptied pager takes new pages";
    EXPECT_EQ(pPager->getPagePosition(), 0.0f);
}

} // namespace
