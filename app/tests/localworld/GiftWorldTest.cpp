#include "localworld/GiftWorld.h"

#include "WorldItemsFixture.h"

#include "localworld/AvatarPictures.h"
#include "localworld/DataTables.h"
#include "localworld/EquipmentWorld.h"
#include "localworld/OwnRecord.h"

#include "item/ItemBoxManager.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using vardel::localworld::EquipmentWorld;
using vardel::localworld::GiftWorld;
using vardel::localworld::OwnRecord;

constexpr int kSwordRarity = 3;

// A sword as a gacha sends its prize to the gift box.
GmClProto::t_GiftInfo swordGift()
{
    GmClProto::t_GiftInfo gift;
    gift.strTitle = "Your prize";
    gift.item.itemID = 0x01000010;
    gift.item.strName = "Hunter's sword";
    gift.item.iStack = 1;
    gift.item.iIconID = 100;
    gift.item.iCategory = EquipmentWorld::kSwordCategory;
    gift.item.iRarity = kSwordRarity;
    return gift;
}

class LocalWorldGiftTest : public localworldtest::WorldItemsFixture {
protected:
    // Receives every gift, as the gift box's "receive all" asks.
    void receiveAll()
    {
        jqv::NetworkManager::getGmCl()->C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ(
            GmClProto::t_arrGiftAcceptInfoList(), "open-id",
            GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID), "token");
    }
};

// The staff's money and a gacha's sword received: the poro the world keeps grows by the money, and
// the sword joins the bag as a weapon the hunters' motions move, as strong as the world's swords of
// its rarity.
TEST_F(LocalWorldGiftTest, ReceivingAllAddsTheMoneyToThePoroAndPutsTheSwordInTheBag)
{
    m_pGifts->send(swordGift());
    receiveAll();
    ASSERT_TRUE(m_harness.runUntil([] { return inTheBag("Hunter's sword") != nullptr; }));
    ASSERT_TRUE(m_harness.runUntil([] { return own().getMoney() != OwnRecord::kStartingPoro; }));
    EXPECT_EQ(own().getMoney(), OwnRecord::kStartingPoro + GiftWorld::kGiftMoney);

    const std::shared_ptr<jqv::ItemOne> pSword = inTheBag("Hunter's sword");
    EXPECT_EQ(pSword->maleMotionObjectID, static_cast<std::uint32_t>(vardel::localworld::motionObjectNumber(
                                              vardel::localworld::kCharacterMotionObject)));
    const std::shared_ptr<jqv::ItemOne> pIron = inTheBag("Iron Sword");
    ASSERT_NE(pIron, nullptr);
    EXPECT_EQ(pSword->getRarity(), kSwordRarity);
    EXPECT_EQ(pSword->status.attack, pIron->status.attack);
}

// The world keeps what the gifts gave: the next login's bag holds the sword again and its poro the
// money.
TEST_F(LocalWorldGiftTest, TheNextLoginGivesTheReceivedSwordAndMoneyAgain)
{
    m_pGifts->send(swordGift());
    receiveAll();
    ASSERT_TRUE(m_harness.runUntil([] { return inTheBag("Hunter's sword") != nullptr; }));
    jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->clearItems();

    logInCharacter();
    ASSERT_TRUE(m_harness.runUntil([] { return inTheBag("Hunter's sword") != nullptr; }));
    EXPECT_EQ(own().getMoney(), OwnRecord::kStartingPoro + GiftWorld::kGiftMoney);
}

} // namespace
