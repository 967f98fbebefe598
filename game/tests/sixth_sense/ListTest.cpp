/*
 * Checks how a List is made from item sets and their sources, and how its selection follows
 * changes. createList() starts the creation and collects what the callback hands over,
 * answerSources() plays the server's reply, and the tests then read the selection either by
 * walking selectItems() or by index. Both ways must give the same ids after a change of order,
 * filter or shared data.
 */
#include "sixth_sense/List.h"

#include "ModelRecords.h"
#include "SixthSenseNetworkFixture.h"
#include "sixth_sense/EquipableFilter.h"
#include "sixth_sense/LevelSort.h"

#include <gtest/gtest.h>

#include <functional>

namespace jqv::sixth_sense {
namespace {

using sixthsensetest::Ids;

constexpr std::uint32_t kBatch = Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES;
constexpr std::uint32_t kBatchAnswer = Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response;

class ListTest : public sixthsensetest::SixthSenseNetworkFixture {
protected:
    // Sets 3 and 7, already refreshed, with source records for both.
    void createList(const std::string& name, ID selected)
    {
        getItemContainer().touch(3, 2, 0, 0)->visit({});
        getItemContainer().touch(7, 1, 0, 0)->visit({});
        // The callback can come more than once, first with null when the sources fail, so the
        // results are gathered in a vector and not in a single pointer.
        List::create(name, getItemContainer(), getSrcCache(), selected,
                     [this](std::shared_ptr<List> pList) { m_lists.push_back(std::move(pList)); });
    }

    void answerSources()
    {
        ASSERT_TRUE(waitSent(kBatch, 1));
        GmClProto::sixth_senses_t list;
        // The reply names 7 before 3 while the entries run 3, 7. A source must therefore find its
        // entry by id and not by position.
        list.add(sixthsensetest::source(7, {{70, 3, 4, true}}));
        list.add(sixthsensetest::source(3, {{30, 3, 4, true}}));
        answer(kBatchAnswer, 1U, GmClProto::item_result(0), list);
        m_harness.step(2);
    }

    std::vector<std::shared_ptr<List>> m_lists;
};

std::vector<ID> walkedIds(const List& list)
{
    std::vector<ID> ids;
    for (const ListItem& item : list.selectItems()) {
        ids.push_back(item.getItemSet()->getId());
    }
    return ids;
}

std::vector<ID> indexedIds(const List& list)
{
    std::vector<ID> ids;
    for (std::size_t index = 0; index < list.getSelectedCount(); ++index) {
        ids.push_back(list.getSelectedAt(index)->getItemSet()->getId());
    }
    // One past the last selected index gives null. This also runs for an empty selection, where
    // index 0 is already past the end.
    EXPECT_EQ(list.getSelectedAt(list.getSelectedCount()), nullptr);
    return ids;
}

class RejectingFilter : public FilterFunction {
public:
    explicit RejectingFilter(ID rejected) : FilterFunction("rejecting"), m_rejected(rejected) {}
    bool operator()(const ListItem& item) const override { return item.getItemSet()->getId() != m_rejected; }

private:
    ID m_rejected;
};

class IdDescendingSort : public SortFunction {
public:
    IdDescendingSort() : SortFunction("id") {}
    bool less(const ListItem& lhs, const ListItem& rhs) const override
    {
        return lhs.getItemSet()->getId() > rhs.getItemSet()->getId();
    }
    // Swapping the arguments makes this the exact reverse of less(), and two equal ids are neither
    // less nor greater, as a strict ordering needs.
    bool greater(const ListItem& lhs, const ListItem& rhs) const override { return less(rhs, lhs); }
};

TEST_F(ListTest, TheSelectedEntryIsKnownOnceItsSourceArrived)
{
    login();
    createList("", 7);
    // Without the server's answer the callback must stay silent, however many entries are known.
    m_harness.step(3);
    EXPECT_TRUE(m_lists.empty());
    answerSources();
    ASSERT_EQ(m_lists.size(), 1U);
    const auto& pList = m_lists[0];
    ASSERT_TRUE(pList);
    ASSERT_EQ(pList->getEntries().size(), 2U);
    EXPECT_FALSE(pList->getEntries()[0].isSelected());
    EXPECT_TRUE(pList->getEntries()[1].isSelected());
    EXPECT_EQ(pList->getEntries()[1].getSrcItem()->getId(), 7U);
    EXPECT_EQ(pList->getFilter()->getName(), "anything");
    EXPECT_EQ(pList->getSort()->getName(), "level");
}

TEST_F(ListTest, AFailedSourceRequestHandsAnEmptyListFirst)
{
    // There is no login() here, so the source request fails. The callback then gets null first and
    // afterwards a list with both entries but no sources.
    createList("select_equipment", 0);
    m_harness.step(6);
    ASSERT_EQ(m_lists.size(), 2U);
    EXPECT_FALSE(m_lists[0]);
    ASSERT_TRUE(m_lists[1]);
    EXPECT_EQ(m_lists[1]->getEntries().size(), 2U);
    EXPECT_FALSE(m_lists[1]->getEntries()[0].getSrcItem());
}

TEST_F(ListTest, SelectionSortsOnceAfterAChangeAndFiltersWhileWalking)
{
    login();
    createList("", 0);
    answerSources();
    const auto& pList = m_lists.at(0);
    // Rarity 3 and element 4 match the associated items in answerSources(). With the default level
    // sort, 7 (level 1) comes before 3 (level 2).
    pList->setAssociatedItemRarity(3);
    pList->setAssociatedItemElement(4);
    std::vector<ID> order;
    for (const ListItem& item : pList->selectItems()) {
        order.push_back(item.getItemSet()->getId());
    }
    EXPECT_EQ(order, (std::vector<ID>{7, 3}));
    EXPECT_TRUE(pList->isSorted());

    // The skill count can change what passes a filter but not the order, so the sorted state
    // stays. Setting a filter drops it, even when it is the same filter.
    pList->setAvailableSkillCount(0);
    EXPECT_TRUE(pList->isSorted());
    pList->setFilter(pList->getFilter());
    EXPECT_FALSE(pList->isSorted());
    // Greater turns the order into 3, 7, and the additional filter then drops 7 during the walk,
    // which leaves 3.
    pList->setSortMode(List::Mode::Greater);
    pList->setAdditionalFilter([](const ListItem& item) { return item.getItemSet()->getId() != 7; });
    order.clear();
    for (const ListItem& item : pList->selectItems()) {
        order.push_back(item.getItemSet()->getId());
    }
    EXPECT_EQ(order, (std::vector<ID>{3}));
}

// One change to a list that starts out selecting 7, 3, with the ids expected afterwards. The name
// marks the failing case in the test's output.
struct IndexTrigger {
    const char* name;
    std::function<void(List&)> change;
    std::vector<ID> expected;
};

TEST_F(ListTest, TheSelectionIndexFollowsEveryChangeOfOrderFilterAndSharedData)
{
    // Sets 3 (level 2) and 7 (level 1), both equipable for rarity 3 and element 4, without one that is
    // selected or when the shared skill count reaches 5.
    const std::vector<IndexTrigger> triggers = {
        {"sort mode", [](List& list) { list.setSortMode(List::Mode::Greater); }, {3, 7}},
        {"sort", [](List& list) { list.setSort(std::make_shared<IdDescendingSort>()); }, {7, 3}},
        {"filter", [](List& list) { list.setFilter(std::make_shared<RejectingFilter>(7)); }, {3}},
        {"additional filter",
         [](List& list) {
             list.setAdditionalFilter([](const ListItem& item) { return item.getItemSet()->getId() != 3; });
         },
         {7}},
        {"rarity", [](List& list) { list.setAssociatedItemRarity(2); }, {}},
        {"element", [](List& list) { list.setAssociatedItemElement(5); }, {}},
        {"skill count", [](List& list) { list.setAvailableSkillCount(5); }, {}},
        {"selected id", [](List& list) { list.setSelectedId(7); }, {3}},
    };
    login();
    createList("", 0);
    answerSources();
    const auto& pList = m_lists.at(0);
    // Each pass puts back every input that a trigger may have changed, so no case depends on the
    // one before it.
    for (const IndexTrigger& trigger : triggers) {
        SCOPED_TRACE(trigger.name);
        pList->setSortMode(List::Mode::Less);
        pList->setSort(std::make_shared<LevelSort>());
        pList->setFilter(std::make_shared<EquipableFilter>());
        // Ties the selection to the selected id and to the shared skill count. A count of 5 fails
        // the test 5 < 5 for both sets and empties the selection; selecting 7 leaves only 3.
        pList->setAdditionalFilter([](const ListItem& item) {
            return !item.isSelected() && item.getSharedData()->availableSkillCount < 5;
        });
        pList->setAssociatedItemRarity(3);
        pList->setAssociatedItemElement(4);
        pList->setAvailableSkillCount(0);
        pList->setSelectedId(0);
        // Reading by index before the change matters: the index has been built once, so the check
        // after the trigger shows that it was built anew.
        ASSERT_EQ(indexedIds(*pList), (std::vector<ID>{7, 3}));

        trigger.change(*pList);
        EXPECT_EQ(indexedIds(*pList), trigger.expected);
        EXPECT_EQ(walkedIds(*pList), trigger.expected);
    }
}

} // namespace
} // namespace jqv::sixth_sense
