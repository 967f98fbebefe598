/*
 * Checks the exchange window, which sets a promised reward beside the one granted in its place,
 * and the filter that picks such rewards. The filter tests call exchange() on plain lists without
 * a running game. The window tests open one pair through WindowManager and look at its rows,
 * frame, title and closing. The last test takes the lists from the active quest, so it adds a
 * quest and enters the result first.
 */
#include "QuestResultFixture.h"

#include "quest_gui/result/QuestResultExchange.h"

#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"

#include <gmock/gmock.h>

namespace {

using jqv::QuestResultExchange;
using jqv::QuestRewardRecord;
using jqv::QuestRewardSrcBase;

QuestRewardSrcBase promised(int kind, int param, int itemID, int count = 1)
{
    QuestRewardSrcBase source;
    source.kind = kind;
    source.param = param;
    source.item.itemID = itemID;
    source.item.count = count;
    return source;
}

// Builds the game's own record. The fixture's granted() makes the network form instead, which
// enterResult needs.
QuestRewardRecord given(int kind, int param, int itemID, int count = 1)
{
    QuestRewardRecord result;
    result.kind = kind;
    result.param = param;
    result.item.itemID = itemID;
    result.item.count = count;
    return result;
}

// Reduces a list to its item ids in order, which is how the cases below tell the entries that
// remain.
std::vector<int> items(const std::vector<QuestRewardSrcBase>& sources)
{
    std::vector<int> ids;
    ids.reserve(sources.size());
    for (const auto& source : sources) {
        ids.push_back(source.item.itemID);
    }
    return ids;
}

std::vector<int> items(const std::vector<QuestRewardRecord>& results)
{
    std::vector<int> ids;
    ids.reserve(results.size());
    for (const auto& result : results) {
        ids.push_back(result.item.itemID);
    }
    return ids;
}

TEST(QuestResultExchangeFilter, KeepsWhatWasNotGrantedAsPromisedOfTheExchangeableKindsOnly)
{
    // An entry leaves both lists when kind, param, item id and count all agree. Kinds 3, 8, 15 and
    // 16 take part; entries of the other kinds used here are dropped from both lists, matched or
    // not. One granted record cancels one source: of two equal promises of item 100, with 100 and
    // 400 granted, one 100 stays opposite 400.
    const struct {
        const char* name;
        std::vector<QuestRewardSrcBase> sources;
        std::vector<QuestRewardRecord> results;
        std::vector<int> leftSources;
        std::vector<int> leftResults;
    } cases[] = {
        {"granted as promised", {promised(8, 1, 100)}, {given(8, 1, 100)}, {}, {}},
        {"another item", {promised(8, 1, 100)}, {given(8, 1, 200)}, {100}, {200}},
        {"another count", {promised(15, 1, 100, 1)}, {given(15, 1, 100, 2)}, {100}, {100}},
        {"another param", {promised(16, 1, 100)}, {given(16, 2, 100)}, {100}, {100}},
        {"other kinds never take part",
         {promised(2, 1, 100), promised(5, 1, 101), promised(17, 1, 102)},
         {given(2, 1, 200), given(4, 1, 201), given(10, 1, 202)},
         {},
         {}},
        {"kind 3 takes part", {promised(3, 1, 100)}, {given(3, 1, 300)}, {100}, {300}},
        {"only the first of two equal sources goes",
         {promised(8, 1, 100), promised(8, 1, 100)},
         {given(8, 1, 100), given(8, 1, 400)},
         {100},
         {400}},
        {"order is kept",
         {promised(8, 1, 100), promised(2, 1, 5), promised(15, 1, 101)},
         {given(15, 1, 301), given(8, 1, 300)},
         {100, 101},
         {301, 300}},
    };
    for (const auto& c : cases) {
        // exchange() edits both lists in place, so each case works on copies.
        auto sources = c.sources;
        auto results = c.results;
        QuestResultExchange::exchange(sources, results);
        EXPECT_EQ(c.leftSources, items(sources)) << c.name;
        EXPECT_EQ(c.leftResults, items(results)) << c.name;
    }
}

class QuestResultExchangeTest : public questgui::QuestResultFixture {
protected:
    std::shared_ptr<QuestResultExchange> open(const QuestRewardSrcBase& source,
                                              const QuestRewardRecord& result)
    {
        // The callback captures this fixture, so the window must not outlive it; TearDown of the
        // base closes all windows.
        QuestResultExchange::CreateParam param{[this] { ++m_closed; }, source, result};
        jqv::gui::WindowManager::createWindow<QuestResultExchange>(nullptr, param);
        harness().step();
        return jqv::gui::WindowManager::searchWindow<QuestResultExchange>();
    }

    static std::size_t children(const jqv::gui::Component& component)
    {
        // A component may have no child list at all, which counts as zero children.
        return component.getChildComponents() ? component.getChildComponents()->size() : 0;
    }

    int m_closed = 0;
};

TEST_F(QuestResultExchangeTest, TheGrantedIconsGoTwoToARowAndFourRowsGrowTheFrame)
{
    // A granted reward of kind 2 makes as many icons as its param, two to a row: 5 gives three
    // rows with one icon in the last. Three rows fit the 400 high frame of the layout, and each
    // row beyond them adds 100, so 9 icons in five rows give 600.
    const struct {
        int param;
        std::size_t rows;
        std::size_t lastRow;
        float growth;
    } cases[] = {
        {1, 1, 1, 0.0f},   {2, 1, 2, 0.0f},   {5, 3, 1, 0.0f},
        {7, 4, 1, 100.0f}, {8, 4, 2, 100.0f}, {9, 5, 1, 200.0f},
    };
    for (const auto& c : cases) {
        const auto pWindow = open(promised(8, 1, 100), given(2, c.param, 0));
        ASSERT_NE(nullptr, pWindow) << c.param;
        const jqv::gui::Group& after = *pWindow->getGroupAfter();
        ASSERT_EQ(c.rows, children(after)) << c.param;
        EXPECT_EQ(c.lastRow, children(*after.getChildComponents()->back())) << c.param;
        EXPECT_EQ(1u, children(*pWindow->getGroupBefore())) << c.param;
        EXPECT_FLOAT_EQ(400.0f + c.growth, pWindow->getGroupBG()->getContentSize().height) << c.param;
        EXPECT_FLOAT_EQ(400.0f + c.growth, pWindow->getImage9Frame()->getContentSize().height) << c.param;
        // Closes the window before the next case, so that searchWindow cannot find the old one.
        jqv::gui::WindowManager::terminateAllWindowSync();
    }
}

TEST_F(QuestResultExchangeTest, ATapClosesItWithThePopDownAndThenTellsTheOpener)
{
    const auto pWindow = open(promised(8, 1, 100), given(8, 1, 200));
    ASSERT_NE(nullptr, pWindow);
    EXPECT_EQ("Auxiliary weapon", pWindow->getLabelTitle()->getText());
    tap(*pWindow, "btnBG");
    // The tap only starts the pop-down. The opener is told when that has finished, within 0.3
    // seconds, and by then the window is no longer found.
    EXPECT_EQ(0, m_closed);
    harness().runFor(0.3);
    EXPECT_EQ(1, m_closed);
    EXPECT_EQ(nullptr, jqv::gui::WindowManager::searchWindow<QuestResultExchange>());
}

TEST_F(QuestResultExchangeTest, TheTitleNamesTheKindOfEquipment)
{
    // The title for kind 8 is checked in the tap test above.
    const std::pair<int, std::string> cases[] = {
        {15, "Auxiliary protector"},
        {16, "Auxiliary accessory"},
        {3, ""},
    };
    for (const auto& [kind, title] : cases) {
        const auto pWindow = open(promised(kind, 1, 100), given(kind, 1, 200));
        ASSERT_NE(nullptr, pWindow) << kind;
        EXPECT_EQ(title, pWindow->getLabelTitle()->getText()) << kind;
        jqv::gui::WindowManager::terminateAllWindowSync();
    }
}

TEST_F(QuestResultExchangeTest, ThePromisedAndGrantedListsAreTheActiveQuests)
{
    addQuest({questgui::reward(8, 1, 100), questgui::reward(2, 50)});
    enterResult({granted(8, 1, 200, 1), granted(2, 50)});
    // These lists are not filtered: the reward of kind 2 was granted as promised and is still in
    // both. Only the question whether there is an exchange compares them, and item 200 in place of
    // 100 makes it true.
    ASSERT_EQ(2u, QuestResultExchange::getRewardResultSrc().size());
    ASSERT_EQ(2u, QuestResultExchange::getRewardResult().size());
    // No stamp reward state was entered, so there is no stamp list and nothing to exchange in it.
    EXPECT_TRUE(QuestResultExchange::getRewardStamp().empty());
    EXPECT_TRUE(QuestResultExchange::isRewardResultExchange());
    EXPECT_FALSE(QuestResultExchange::isRewardStampExchange());
}

} // namespace
