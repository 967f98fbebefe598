#include "sixth_sense/List.h"

#include "ModelRecords.h"
#include "SixthSenseNetworkFixture.h"
#include "sixth_sense/EquipableFilter.h"
#include "sixth_sense/LevelSort.h"

#include <gtest/gtest.h>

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
        List::create(name, getItemContainer(), getSrcCache(), selected,
                     [this](std::shared_ptr<List> pList) { m_lists.push_back(std::move(pList)); });
    }

    void answerSources()
    {
        ASSERT_TRUE(waitSent(kBatch, 1));
        GmClProto::sixth_senses_t list;
        list.add(sixthsensetest::source(7, {{70, 3, 4, true}}));
        list.add(sixthsensetest::source(3, {{30, 3, 4, true}}));
        answer(kBatchAnswer, 1U, GmClProto::item_result(0), list);
        m_harness.step(2);
    }

    std::vector<std::shared_ptr<List>> m_lists;
};

TEST_F(ListTest, TheSelectedEntryIsKnownOnceItsSourceArrived)
{
    login();
    createList("", 7);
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
    pList->setAssociatedItemRarity(3);
    pList->setAssociatedItemElement(4);
    std::vector<ID> order;
    for (const ListItem& item : pList->selectItems()) {
        order.push_back(item.getItemSet()->getId());
    }
    EXPECT_EQ(order, (std::vector<ID>{7, 3}));
    EXPECT_TRUE(pList->isSorted());

    pList->setAvailableSkillCount(0);
    EXPECT_TRUE(pList->isSorted());
    pList->setFilter(pList->getFilter());
    EXPECT_FALSE(pList->isSorted());
    pList->setSortMode(List::Mode::Greater);
    pList->setAdditionalFilter([](const ListItem& item) { return item.getItemSet()->getId() != 7; });
    order.clear();
    for (const ListItem& item : pList->selectItems()) {
        order.push_back(item.getItemSet()->getId());
    }
    EXPECT_EQ(order, (std::vector<ID>{3}));
}

} // namespace
} // namespace jqv::sixth_sense
