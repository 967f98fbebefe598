#include "item/WorkingItemBox.h"

#include "item/ItemGrowStatusCalculator.h"
#include "item/ItemReturnStatusCalculator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace jqv {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::shared_ptr<ShallowItemInfo> info(uidItemUID uid, std::uint32_t region = 0, std::uint32_t jobs = 1)
{
    auto pSrc = std::make_shared<ItemSrcOne>();
    pSrc->equipRegion = region;
    pSrc->job = jobs;
    ItemOne item(pSrc);
    item.itemUID = uid;
    item.coreInfo.status.hitPoint = 3;
    return std::make_shared<ShallowItemInfo>(item, ItemReturnStatusCalculator());
}

std::shared_ptr<WorkingItemBox> box(e_ItemBoxType type = ITEM_BOX_TYPE_WEAPON, unsigned capacity = 4)
{
    return std::make_shared<WorkingItemBox>(type, capacity, 10,
                                            std::make_shared<ItemReturnStatusCalculator>());
}

TEST(WorkingItemBoxTest, PushAndPopKeepTheWorkingBoxType)
{
    const auto pBox = box();
    const auto pInfo = info(1);
    EXPECT_EQ(pBox->pushItemInfo(pInfo), pInfo);
    EXPECT_EQ(pInfo->workingBoxType, ITEM_BOX_TYPE_WEAPON);
    EXPECT_EQ(pBox->pushItemInfo(pInfo), nullptr);
    EXPECT_EQ(pBox->pushItemInfo(nullptr), nullptr);
    EXPECT_EQ(pBox->getInfos().size(), 1U);
    EXPECT_EQ(pBox->popItemInfo(uidItemUID(0)), nullptr);
    EXPECT_EQ(pBox->popItemInfo(uidItemUID(9)), nullptr);
    EXPECT_EQ(pBox->popItemInfo(pInfo), pInfo);
    EXPECT_EQ(pInfo->workingBoxType, 0);
    EXPECT_EQ(pBox->popItemInfo(pInfo), nullptr);
    EXPECT_TRUE(pBox->getInfos().empty());
}

TEST(WorkingItemBoxTest, OrderResetAndCleanUp)
{
    struct Case {
        unsigned capacity;
        std::vector<uidItemUID> order;
        std::vector<uidItemUID> infos;
        std::vector<uidItemUID> reset;
        std::vector<uidItemUID> cleaned;
    };
    const Case cases[] = {
        {4, {1, 0, 0, 0}, {1, 3}, {1, 3, 0, 0}, {1, 3, 0, 0}},
        {4, {0, 2, 0}, {2}, {0, 2, 0, 0}, {0, 2, 0, 0}},
        {1, {7, 8}, {5, 6, 9}, {5, 6, 9}, {5, 6, 9}},
        {2, {4, 5, 6}, {5}, {4, 5}, {0, 5}},
        // A capacity the server sends beyond any box sizes no container beyond the bound.
        {4000000000U, {}, {1}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto pBox = box(ITEM_BOX_TYPE_WEAPON, c.capacity);
        for (const uidItemUID uid : c.infos) {
            pBox->pushItemInfo(info(uid));
        }
        pBox->setOrder(c.order);
        pBox->resetItemOrder();
        if (c.capacity > WorkingItemBox::kMaxItemBoxSlots) {
            EXPECT_EQ(pBox->getOrder().size(), WorkingItemBox::kMaxItemBoxSlots);
            continue;
        }
        EXPECT_EQ(pBox->getOrder(), c.reset) << c.capacity;
        pBox->setOrder(c.order.empty() ? c.reset : c.order);
        pBox->clearInvalidItemOrder();
        pBox->resetItemOrder();
        EXPECT_EQ(pBox->getOrder(), c.cleaned) << c.capacity;
    }
    const auto pBox = box(ITEM_BOX_TYPE_WEAPON, 3);
    pBox->pushItemInfo(info(1));
    pBox->setOrder({1, 2, 0});
    pBox->clearInvalidItemOrder();
    EXPECT_THAT(pBox->getOrder(), ElementsAre(1U, 0U, 0U));
}

TEST(WorkingItemBoxTest, FindFirstWalksTheOrderAndSelectionUsesTheMasks)
{
    const auto pBox = box();
    pBox->pushItemInfo(info(1, 2, 0x1));
    pBox->pushItemInfo(info(2, 3, 0x2));
    pBox->pushItemInfo(info(3, 40, 0x3));
    pBox->setOrder({0, 2, 1});
    EXPECT_EQ(pBox->findFirstItem(nullptr), nullptr);
    EXPECT_EQ(pBox->findFirstItem([](const auto& pInfo) { return pInfo != nullptr; })->uid, 2U);
    EXPECT_EQ(pBox->selectItems(0U, 0xFFU).size(), 0U);
    EXPECT_EQ(pBox->selectItems(0xFFFFFFFFU, 0x3U).size(), 2U);
    EXPECT_EQ(pBox->selectItems(1U << 3U, 0x1U).size(), 0U);
}

TEST(WorkingItemBoxTest, LinkedBoxesShareTheirInfosAndOnlyMastersMove)
{
    const auto pMaster = box();
    pMaster->pushItemInfo(info(1));
    pMaster->setOrder({1, 0});
    const auto pSlave = box();
    EXPECT_FALSE(WorkingItemBox::linkMasterToSlave(pMaster, box(ITEM_BOX_TYPE_SHAPE)));
    EXPECT_FALSE(WorkingItemBox::linkMasterToSlave(pMaster, nullptr));
    ASSERT_TRUE(WorkingItemBox::linkMasterToSlave(pMaster, pSlave));
    EXPECT_EQ(pSlave->getInfos(), pMaster->getInfos());
    EXPECT_THAT(pSlave->getOrder(), ElementsAre(1U, 0U));

    // A push on the slave runs on the whole group.
    pSlave->pushItemInfo(info(2));
    EXPECT_EQ(pMaster->getInfos().size(), 2U);
    pMaster->setOrder({9});
    EXPECT_TRUE(WorkingItemBox::linkMasterToSlave(pMaster, pSlave));
    EXPECT_THAT(pSlave->getOrder(), ElementsAre(1U, 0U));

    const auto pOther = box(ITEM_BOX_TYPE_WEAPON);
    pOther->pushItemInfo(info(5));
    EXPECT_EQ(pSlave->moveItemInfoFrom(*pOther, 5), nullptr);
    EXPECT_EQ(pOther->moveItemInfoFrom(*pSlave, 1), nullptr);
    EXPECT_EQ(pMaster->getInfos().size(), 2U);

    pSlave->unlinkFromMaster();
    pMaster->popItemInfo(uidItemUID(2));
    EXPECT_EQ(pMaster->getInfos().size(), 1U);
    EXPECT_EQ(pSlave->getInfos().size(), 2U);
}

TEST(WorkingItemBoxTest, CalculatorReplacementRecalculatesExceptOnSlaves)
{
    const auto pMaster = box();
    pMaster->pushItemInfo(info(1));
    EXPECT_EQ(pMaster->getInfos()[0]->calculatedStatus.hitPoint, 0);
    pMaster->resetItemStatusCalculator(std::make_shared<ItemGrowStatusCalculator>());
    EXPECT_EQ(pMaster->getInfos()[0]->calculatedStatus.hitPoint, 3);
    const auto pSlave = box();
    WorkingItemBox::linkMasterToSlave(pMaster, pSlave);
    pSlave->resetItemStatusCalculator(nullptr);
    EXPECT_EQ(pSlave->getCalculator(), pMaster->getCalculator());
}

} // namespace
} // namespace jqv
