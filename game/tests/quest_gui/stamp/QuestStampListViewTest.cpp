/*
 * Checks the sheet of stamps, its rows, the single stamps and the window that lists one stamp's
 * rewards. A test registers a card under kQuest, builds a sheet for a clear count with sheet(),
 * and reads the result back through rows() and earned(). Taps are made by calling the stamp's
 * handler, and the harness is stepped before the detail window is looked up. Rows, stamps and
 * details are also created alone where recycling, a broken layout or the detail's own size is
 * tested.
 */
#include "../QuestGuiFixture.h"

#include "quest_gui/stamp/QuestStampListView.h"
#include "quest_gui/stamp/QuestStampOneView.h"
#include "quest_gui/stamp/QuestStampRecord.h"
#include "quest_gui/stamp/QuestStampRewardDetail.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/GridView.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollBar.h"
#include "gui/Scroller.h"
#include "gui/WindowManager.h"

#include <climits>
#include <vector>

namespace {

using jqv::QuestStampListView;
using jqv::QuestStampOneView;
using jqv::QuestStampRecord;
using jqv::QuestStampRewardDetail;
using jqv::gui::WindowManager;

constexpr int kQuest = 1001;
// The 3 in this path is the stamp_icon_id that stampQuest sets, so the two must change together.
constexpr const char* kStamp = "gui/quest/stamp/stamp_mark/000_000_00003/stamp_000_000_00003.dds";
constexpr const char* kSpecialStamp = "gui/quest/stamp/stamp_mark/000_000_00003/stamp_000_000_00003_sp.dds";

// A card of `endCount` stamps, each paying one reward; stamp 5 is special and pays `fifth` rewards.
GmClProto::t_QuestSrcData stampQuest(int endCount, int fifth = 1)
{
    // Stamp 5 falls under both rules, but only the first one counts there: with `fifth` at 7 its
    // detail lists 7 rewards, not 8. The other rule covers the range from 1 to endCount and so
    // sets the length of the card.
    auto data = questtest::quest(kQuest, 10);
    data.stamp_icon_id = 3;
    data.stamp_rewards.rewards.add(questgui::rule(2, {5}, questgui::rewards(fifth), true));
    data.stamp_rewards.rewards.add(questgui::rule(3, {1, endCount}, questgui::rewards(1)));
    return data;
}

class QuestStampListViewTest : public questgui::QuestGuiFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file("gui/quest/result/icon/icon_002.png", png(8, 8, engine::Color4B(200, 0, 0, 255)));
        for (const char* pPath : {kStamp, kSpecialStamp}) {
            package.file(pPath, questgui::dds(8, 8));
        }
        start(package);
    }

    std::shared_ptr<QuestStampListView> sheet(int clearCount)
    {
        // The quest must be registered before this call, and the step lets the sheet settle on the
        // stage before its rows are read.
        auto pView = onStage(QuestStampListView::create({kQuest, clearCount}));
        harness().step();
        return pView;
    }

    // A row of another type stays in the list as null, so the positions still match the rows on
    // screen and a test can assert on it.
    static std::vector<QuestStampRecord*> rows(const QuestStampListView& view)
    {
        std::vector<QuestStampRecord*> records;
        for (const auto& row : view.getScroller()->getRows()) {
            records.push_back(dynamic_cast<QuestStampRecord*>(row.second.get()));
        }
        return records;
    }

    // Both checks are needed: a recycled row hides whole stamps beyond the card's end, while a
    // stamp not yet earned is shown with only its picture hidden.
    static std::vector<int> earned(const QuestStampListView& view)
    {
        std::vector<int> numbers;
        for (QuestStampRecord* pRow : rows(view)) {
            for (const auto& pStamp : pRow->getViews()) {
                if (pStamp->isVisible() && pStamp->getImageStamp()->isVisible()) {
                    numbers.push_back(pStamp->getNumber());
                }
            }
        }
        return numbers;
    }
};

TEST_F(QuestStampListViewTest, TwelveStampsMakeThreeRowsOfFiveFiveAndTwo)
{
    addQuests({stampQuest(12)});
    const auto pView = sheet(7);
    ASSERT_NE(nullptr, pView);
    // Five stamps fit in a row, so twelve need three rows, the last holding stamps 11 and 12.
    ASSERT_EQ(3U, pView->getRowData()->data.size());
    EXPECT_FLOAT_EQ(628.0f, pView->getContentSize().width);
    EXPECT_FLOAT_EQ(560.0f, pView->getContentSize().height);
    const std::vector<QuestStampRecord*> records = rows(*pView);
    ASSERT_EQ(3U, records.size());
    std::vector<std::size_t> counts;
    for (QuestStampRecord* pRow : records) {
        ASSERT_NE(nullptr, pRow);
        counts.push_back(pRow->getViews().size());
    }
    EXPECT_EQ((std::vector<std::size_t>{5, 5, 2}), counts);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7}), earned(*pView));
    for (const engine::Rect& rect : pView->getScroller()->getItemRects()) {
        EXPECT_FLOAT_EQ(610.0f, rect.size.width);
        EXPECT_FLOAT_EQ(126.0f, rect.size.height);
    }

    // Index 4 of the first row is stamp 5, the one with the special rule. Its neighbour, stamp 4,
    // shows that the frame is not simply on for the whole row.
    const QuestStampOneView& fifth = *records[0]->getViews()[4];
    EXPECT_TRUE(fifth.getImageSpFrame()->isVisible());
    EXPECT_EQ(kSpecialStamp, fifth.getImageStamp()->getResourcePath());
    EXPECT_FALSE(records[0]->getViews()[3]->getImageSpFrame()->isVisible());
    EXPECT_EQ(5, fifth.getNumberLabel()->getNumber());
}

TEST_F(QuestStampListViewTest, TheFocusIsOnTheRowOfTheLastEarnedStamp)
{
    addQuests({stampQuest(60)});
    const struct {
        int clearCount;
        // The offset is the row index of the last earned stamp times 126: stamp 6 is in row 1,
        // giving 126, and stamp 12 in row 2, giving 252. Sixty stamps make 12 rows, 1512 high, so
        // row 11 at 1386 is held back to the last full view, 1512 - 560 = 952. No clears at all
        // stay at the top.
        float rowY;
    } cases[] = {{0, 0.0f}, {1, 0.0f}, {5, 0.0f}, {6, 126.0f}, {12, 252.0f}, {60, 1512.0f - 560.0f}};
    for (const auto& c : cases) {
        const auto pView = sheet(c.clearCount);
        EXPECT_FLOAT_EQ(c.rowY, pView->getScroller()->getScrollPosition().y) << c.clearCount;
    }
}

TEST_F(QuestStampListViewTest, ACardWithoutStampsHasNoRowsAndAHugeCardIsCapped)
{
    // A quest without stamp rules gives an empty list of rows, not a null sheet.
    addQuests({questtest::quest(kQuest, 10)});
    EXPECT_TRUE(sheet(0)->getRowData()->data.empty());

    // INT_MAX would overflow if anything were added to it before the cap. The cap of 1000 stamps
    // gives 200 rows of five, the last ending at 1000, and leaves a line in the log.
    addQuests({stampQuest(INT_MAX)});
    const auto pView = sheet(3);
    EXPECT_EQ(200U, pView->getRowData()->data.size());
    EXPECT_EQ(1000, pView->getRowData()->data.back()->endCount);
    EXPECT_TRUE(log().contains("1000 stamps shown"));
}

TEST_F(QuestStampListViewTest, InTheStampRewardStateTheNewestStampWaitsForTheStamping)
{
    addQuests({stampQuest(12)});
    // The state has to be set before the sheet is built, because the sheet's height, 693 in place
    // of 560, is already checked on creation.
    enterStampRewardState(kQuest);
    const auto pView = sheet(5);
    EXPECT_FLOAT_EQ(693.0f, pView->getContentSize().height);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), earned(*pView));
    // With five clears the fifth stamp is held back until this call, so that the stamping can
    // reveal it.
    pView->onStamp();
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), earned(*pView));

    QuestStampOneView& newest = *rows(*pView)[0]->getViews()[4];
    // Hiding the picture by hand shows that update() itself brings it back, and that a stamp once
    // stamped is not held back again.
    newest.getImageStamp()->setVisible(false);
    newest.update({5, 5, kQuest});
    EXPECT_TRUE(newest.getImageStamp()->isVisible());
}

TEST_F(QuestStampListViewTest, ARecycledRowHidesTheStampsBeyondItsOwn)
{
    addQuests({stampQuest(12)});
    const auto pRow = jqv::cc_make_shared(QuestStampRecord::create({0, 12, 0, kQuest}));
    ASSERT_EQ(5U, pRow->getViews().size());
    // Row 0 built five stamp views; as row 2 of a card of twelve it needs two. The other three are
    // hidden, not removed, so the row can be filled again later. The second view now carries
    // number 2 * 5 + 2 = 12.
    pRow->setup({2, 12, 0, kQuest});
    std::vector<bool> shown;
    for (const auto& pStamp : pRow->getViews()) {
        shown.push_back(pStamp->isVisible());
    }
    EXPECT_EQ((std::vector<bool>{true, true, false, false, false}), shown);
    EXPECT_EQ(12, pRow->getViews()[1]->getNumber());
}

TEST_F(QuestStampListViewTest, ATapOnAStampOpensItsRewardsAndASecondTapReplacesThem)
{
    addQuests({stampQuest(12, 7)});
    const auto pView = sheet(0);
    QuestStampOneView& fifth = *rows(*pView)[0]->getViews()[4];
    // No clears are on record here, so a stamp need not be earned for its rewards to open.
    fifth.onTapStamp(nullptr, nullptr);
    harness().step();
    const auto pDetail = WindowManager::searchWindow<QuestStampRewardDetail>();
    ASSERT_NE(nullptr, pDetail);
    EXPECT_EQ(5, pDetail->getLabelNumberCount()->getNumber());
    EXPECT_EQ(7U, pDetail->getRewardData()->data.size());
    // Seven rewards take a full line and a part line, 96 + 92 = 188, and the frame adds 283 to
    // reach 471. Unlike the accept window, this one shows no bar at two lines.
    EXPECT_FLOAT_EQ(188.0f, pDetail->getGridViewRewardIcon()->getContentSize().height);
    EXPECT_FLOAT_EQ(471.0f, pDetail->getImage9BG()->getContentSize().height);
    EXPECT_EQ(jqv::gui::ScrollBar::kViewMode_Invisible,
              pDetail->getGridViewRewardIcon()->getScrollBarViewMode());
    EXPECT_TRUE(pDetail->getGridViewRewardIcon()->isScrollLock());
    // The opening animation must be over by now, or the scale below 1 at the end would not prove
    // that the second tap started it again.
    harness().runFor(0.5);

    // Stamp 2 pays one reward, so the same window must shrink to a single part line of 92.
    rows(*pView)[0]->getViews()[1]->onTapStamp(nullptr, nullptr);
    harness().step();
    EXPECT_EQ(pDetail, WindowManager::searchWindow<QuestStampRewardDetail>());
    EXPECT_EQ(2, pDetail->getLabelNumberCount()->getNumber());
    EXPECT_EQ(1U, pDetail->getRewardData()->data.size());
    EXPECT_FLOAT_EQ(92.0f, pDetail->getGridViewRewardIcon()->getContentSize().height);
    EXPECT_LT(pDetail->getGroupBase()->getScale(), 1.0f);
}

TEST_F(QuestStampListViewTest, SixRewardsMakeOneLineAndItsGap)
{
    addQuests({stampQuest(12, 6)});
    // Opened without a sheet or a tap, so the sizes depend on the stamp number and quest alone: 96
    // for one full line, and 96 + 283 = 379 for the base.
    QuestStampRewardDetail::createOrOpen(std::make_shared<QuestStampRewardDetail::CreateParam>(
        QuestStampRewardDetail::CreateParam{5, kQuest}));
    harness().step();
    const auto pDetail = WindowManager::searchWindow<QuestStampRewardDetail>();
    ASSERT_NE(nullptr, pDetail);
    EXPECT_FLOAT_EQ(96.0f, pDetail->getGridViewRewardIcon()->getContentSize().height);
    EXPECT_FLOAT_EQ(379.0f, pDetail->getGroupBase()->getContentSize().height);
}

TEST_F(QuestStampListViewTest, TheBackKeyClosesTheDetailToTheBottomOfTheStack)
{
    addQuests({stampQuest(12)});
    // Created first so that the detail opens above it and has a window to fall behind.
    const auto pBelow = WindowManager::createWindowDirect<jqv::gui::Window>();
    QuestStampRewardDetail::createOrOpen(std::make_shared<QuestStampRewardDetail::CreateParam>(
        QuestStampRewardDetail::CreateParam{1, kQuest}));
    harness().runFor(0.5);
    const auto pDetail = WindowManager::searchWindow<QuestStampRewardDetail>();
    ASSERT_EQ(pDetail, WindowManager::getFrontWindow());
    jqv::KeypadEventDispatcher::EventInfo info{jqv::KeypadEventDispatcher::kKeyBack};
    pDetail->onKeypadClicked(&info);
    harness().runFor(0.3);
    EXPECT_EQ(pBelow, WindowManager::getFrontWindow());
    // The back key leaves the detail on the stack, in contrast to the sheet leaving the stage,
    // after which it can no longer be found.
    EXPECT_TRUE(WindowManager::isOnStack(pDetail));
}

TEST_F(QuestStampListViewTest, ALayoutWithoutOneOfItsPartsMakesNoStampAndNoDetail)
{
    addQuests({stampQuest(12)});
    for (const char* pPart :
         {"btnStamp", "imageSpFrame", "groupRewardIconBase", "bmfontNumber", "imageStamp"}) {
        defineLayout(QuestStampOneView::kLayoutFile,
                     questgui::without(QuestStampOneView::kLayoutFile, pPart));
        // The three values are the stamp's number, the clear count and the quest.
        EXPECT_EQ(nullptr, QuestStampOneView::create({1, 0, kQuest})) << pPart;
    }
    const auto pParam =
        std::make_shared<QuestStampRewardDetail::CreateParam>(QuestStampRewardDetail::CreateParam{1, kQuest});
    for (const char* pPart : {"image9BG", "groupBase", "Background", "btnClose", "labelNumberCount",
                              "gridViewRewardIcon", "groupRewardTitle"}) {
        defineLayout(QuestStampRewardDetail::kLayoutFile,
                     questgui::without(QuestStampRewardDetail::kLayoutFile, pPart));
        EXPECT_EQ(nullptr, QuestStampRewardDetail::create(pParam)) << pPart;
    }
}

TEST_F(QuestStampListViewTest, LeavingTheStageClosesTheDetailItsStampsOpened)
{
    addQuests({stampQuest(12)});
    const auto pView = sheet(0);
    rows(*pView)[0]->getViews()[0]->onTapStamp(nullptr, nullptr);
    harness().step();
    ASSERT_NE(nullptr, WindowManager::searchWindow<QuestStampRewardDetail>());

    // The local pointer keeps the sheet alive after it leaves the stage, so its hidden scroller
    // and emptied rows can still be read below.
    m_pRoot->removeChildComponent(pView.get());
    harness().runFor(0.1);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<QuestStampRewardDetail>());
    EXPECT_FALSE(pView->getScroller()->isVisible());
    EXPECT_TRUE(pView->getRowData()->data.empty());
}

} // namespace
