/*
 * Checks the reward detail window and the rows it lists. The row tests build a reward source in
 * memory, create a row from it and read back its height, its shown rewards and the pieces of its
 * title. The window tests first put quests into the fixture, then open the window by quest number
 * and look it up in the window manager, so one window serves one opening after another. The last
 * tests cover closing, which takes the item detail along, and creation from an incomplete layout,
 * which yields null.
 */
#include "../QuestGuiFixture.h"

#include "quest_gui/board/QuestAcceptRewardDetail.h"
#include "quest_gui/board/QuestAcceptRewardIconRecord.h"
#include "quest_gui/board/QuestItemDetail.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/Scroller.h"
#include "gui/WindowManager.h"
#include "quest/QuestRewardSrc.h"

#include <string>
#include <vector>

namespace {

using jqv::QuestAcceptRewardDetail;
using jqv::QuestAcceptRewardIconRecord;
using jqv::gui::WindowManager;

// SetUp writes a small picture into the package for each of these paths. The title cases compare
// just the part after the last underscore, so number_10.png reads as 10.png and
// questboard_popup_midashi07.png as midashi07.png.
const std::vector<std::string> kWords = {
    "gui/quest/board/questboard_popup_midashi07.png",
    "gui/quest/board/questboard_popup_midashi08.png",
    "gui/quest/board/questboard_popup_midashi09.png",
    "gui/quest/board/questboard_popup_midashi10.png",
    "gui/quest/board/questboard_popup_midashi11.png",
    "gui/quest/board/questboard_popup_midashi12.png",
    "gui/quest/board/questboard_popup_midashi13.png",
    "gui/quest/board/clear_number/number_10.png",
    "gui/quest/board/clear_number/number_11.png",
    "gui/quest/result/icon/icon_002.png",
    "gui/common_base/midashi01.png",
};

// Builds a source whose first rewards have kind 2, which a row shows, and whose remaining ones
// have kind 3, which a row leaves out. For example source(0, {}, 6, 2) holds eight rewards, of
// which the row keeps six.
jqv::QuestRewardSrc source(int ruleKind, const std::vector<int>& values, int showable, int hidden = 0)
{
    jqv::QuestRewardSrc src;
    src.ruleKind = ruleKind;
    src.ruleValues = values;
    for (int i = 0; i < showable + hidden; ++i) {
        jqv::QuestRewardSrcBase reward;
        reward.kind = i < showable ? 2 : 3;
        src.rewards.push_back(reward);
    }
    return src;
}

// The title's contents: a number as "#<value>", a picture by its path, a text as "text".
std::vector<std::string> titleOf(const QuestAcceptRewardIconRecord& row)
{
    std::vector<std::string> parts;
    const auto* pChildren = row.getTitleContent()->getChildComponents();
    // A title without a child list reads as an empty title, so the caller can compare it with an
    // empty expectation instead of handling null.
    if (!pChildren) {
        return parts;
    }
    for (const auto& pChild : *pChildren) {
        if (const auto* pNumber = dynamic_cast<const jqv::gui::BMFontLabelNumber*>(pChild.get())) {
            parts.push_back("#" + std::to_string(pNumber->getNumber()));
        } else if (const auto* pImage = dynamic_cast<const jqv::gui::Image*>(pChild.get())) {
            const std::string path = pImage->getResourcePath();
            // A path without an underscore would come back whole, because npos plus one wraps to
            // zero.
            parts.push_back(path.substr(path.rfind('_') + 1));
        } else if (dynamic_cast<const jqv::gui::LabelTTF*>(pChild.get())) {
            parts.push_back("text");
        }
    }
    return parts;
}

class QuestAcceptRewardDetailTest : public questgui::QuestGuiFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        for (const std::string& path : kWords) {
            package.file(path, png(20, 20, engine::Color4B(250, 250, 250, 255)));
        }
        start(package);
    }

    // Opens the window, or refills the open one, for the quest and returns what the window manager
    // finds after one step. The quest need not exist: an unknown number gives a window without
    // sources.
    std::shared_ptr<QuestAcceptRewardDetail> open(int questID)
    {
        auto pParam = std::make_shared<QuestAcceptRewardDetail::CreateParam>();
        pParam->rect = engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f);
        pParam->questID = questID;
        QuestAcceptRewardDetail::createOrOpen(pParam);
        harness().step();
        return WindowManager::searchWindow<QuestAcceptRewardDetail>();
    }
};

TEST_F(QuestAcceptRewardDetailTest, ARowIsTallEnoughForItsTitleAndItsLinesOfIcons)
{
    // The expected height is 62 for the title part plus the grid of icons. A line filled with six
    // icons adds 96 and a last line that is not full adds 92, also when there are no icons. So
    // seven rewards give 62 + 96 + 92 = 250 and twelve give 62 + 96 + 96 = 254.
    const struct {
        int showable;
        int hidden;
        float height;
    } cases[] = {{7, 0, 250.0f}, {6, 0, 158.0f}, {0, 0, 154.0f},
                 {0, 3, 154.0f}, {6, 2, 158.0f}, {12, 0, 254.0f}};
    for (const auto& c : cases) {
        const jqv::QuestRewardSrc src = source(0, {}, c.showable, c.hidden);
        // The static height must agree with the size of the row that is really created, so both
        // are checked against the same number.
        EXPECT_FLOAT_EQ(c.height, QuestAcceptRewardIconRecord::rowHeight(src)) << c.showable;
        const auto pRow = jqv::cc_make_shared(QuestAcceptRewardIconRecord::create(src));
        ASSERT_NE(nullptr, pRow);
        EXPECT_FLOAT_EQ(c.height, pRow->getContentSize().height) << c.showable;
        EXPECT_FLOAT_EQ(600.0f, pRow->getContentSize().width);
        // Hidden rewards must be gone from the row's data and not merely take no space.
        EXPECT_EQ(static_cast<std::size_t>(c.showable), pRow->getRewardData()->data.size()) << c.showable;
        EXPECT_FLOAT_EQ(c.height - 62.0f, pRow->getGrid()->getContentSize().height) << c.showable;
    }
}

TEST_F(QuestAcceptRewardDetailTest, TheTitleSaysAtWhichClearsTheRulePays)
{
    // With kind 1 the title needs two values and stays empty with one. Kinds 2 and 3 put a
    // separator picture after each number but the last, which gets the closing pair midashi09 and
    // midashi08. Kind 2 shows a single value or none at all differently from kind 3, which drops
    // its number when it has just one. An unlisted kind such as 7 falls back to a text.
    const struct {
        int kind;
        std::vector<int> values;
        std::vector<std::string> title;
    } cases[] = {
        {0, {}, {"midashi07.png"}},
        {1,
         {3, 30},
         {"#3", "midashi09.png", "midashi10.png", "midashi12.png", "#30", "midashi09.png", "midashi11.png",
          "midashi13.png"}},
        {1, {3}, {}},
        {2, {1, 5, 10}, {"#1", "10.png", "#5", "10.png", "#10", "midashi09.png", "midashi08.png"}},
        {2, {}, {"midashi09.png", "midashi08.png"}},
        {3, {4, 8}, {"#4", "11.png", "#8", "midashi09.png", "midashi08.png"}},
        {3, {4}, {"midashi09.png", "midashi08.png"}},
        {7, {4}, {"text"}},
    };
    for (const auto& c : cases) {
        const auto pRow =
            jqv::cc_make_shared(QuestAcceptRewardIconRecord::create(source(c.kind, c.values, 1)));
        ASSERT_NE(nullptr, pRow);
        EXPECT_EQ(c.title, titleOf(*pRow)) << c.kind << " " << c.values.size();
        // The title's picture is stretched to its contents plus 60, so its scaled width is
        // compared and not its own size.
        EXPECT_FLOAT_EQ(pRow->getTitleContent()->getContentSize().width + 60.0f,
                        pRow->getTitle()->getScaledSize().width)
            << c.kind;
    }
}

TEST_F(QuestAcceptRewardDetailTest, ListsOneRowPerRewardSourceAndShowsAnotherQuestInTheSameWindow)
{
    auto first = questtest::quest(1001, 10);
    // Seven rewards need two lines of icons and one reward needs one, which gives the two row
    // heights expected below, 250 and 154.
    first.rewards.rewards.add(questgui::rule(2, {1, 5}, questgui::rewards(7)));
    first.rewards.rewards.add(questgui::rule(0, {}, questgui::rewards(1)));
    auto second = questtest::quest(1002, 10);
    second.rewards.rewards.add(questgui::rule(3, {2, 9}, questgui::rewards(2)));
    addQuests({first, second});

    const auto pWindow = open(1001);
    ASSERT_NE(nullptr, pWindow);
    ASSERT_NE(nullptr, pWindow->getScroller());
    EXPECT_EQ(2U, pWindow->getSourceData()->data.size());
    harness().runFor(0.5);
    const std::vector<engine::Rect>& rows = pWindow->getScroller()->getItemRects();
    ASSERT_EQ(2U, rows.size());
    EXPECT_FLOAT_EQ(250.0f, rows[0].size.height);
    EXPECT_FLOAT_EQ(154.0f, rows[1].size.height);

    // The second opening must return the same window object, now holding the one source of quest
    // 1002 in place of the two of quest 1001.
    const auto pAgain = open(1002);
    EXPECT_EQ(pWindow, pAgain);
    EXPECT_EQ(1002, pAgain->getQuestID());
    ASSERT_EQ(1U, pAgain->getSourceData()->data.size());
    EXPECT_EQ(3, pAgain->getSourceData()->data[0]->ruleKind);
    // Quest 3003 was never added. The window still opens, and its source list is emptied rather
    // than left with the rows of quest 1002.
    EXPECT_TRUE(open(3003)->getSourceData()->data.empty());
}

TEST_F(QuestAcceptRewardDetailTest, LeavingTheStageClosesTheItemDetailItsIconsOpened)
{
    addQuests({questtest::quest(1001, 10)});
    const auto pWindow = open(1001);
    ASSERT_NE(nullptr, pWindow);
    // The item detail is opened directly, without a tap on an icon, so the test depends on nothing
    // but the closing of the reward window.
    jqv::QuestItemDetail::createOrOpen(
        std::make_shared<jqv::QuestItemDetail::CreateParam>(jqv::ItemSummary()));
    harness().step();
    ASSERT_NE(nullptr, WindowManager::searchWindow<jqv::QuestItemDetail>());

    WindowManager::closeWindow(pWindow);
    harness().runFor(0.5);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<QuestAcceptRewardDetail>());
    EXPECT_EQ(nullptr, WindowManager::searchWindow<jqv::QuestItemDetail>());
}

TEST_F(QuestAcceptRewardDetailTest, ALayoutWithoutOneOfItsPartsOpensNothing)
{
    // Each pass defines the layout with one named part taken out. The test calls create and not
    // createOrOpen, because it needs the returned null itself.
    for (const char* pPart : {"groupBase", "btnClose"}) {
        defineLayout(QuestAcceptRewardDetail::kLayoutFile,
                     questgui::without(QuestAcceptRewardDetail::kLayoutFile, pPart));
        auto pParam = std::make_shared<QuestAcceptRewardDetail::CreateParam>();
        EXPECT_EQ(nullptr, QuestAcceptRewardDetail::create(pParam)) << pPart;
    }
}

} // namespace
