/*
 * Checks what entering the home page does with fusion results that still lie in the two holding
 * boxes. Each test fills the owned and holding boxes, enters a real HomeMenuTopPage with
 * HudFusionHomePage behind its port, and looks at which result window is stacked and which
 * write-backs reached the scripted server. An owned item and its held result are matched by
 * itemUID. Logging in is left to each test, because the outcome differs without a connection.
 */
#include "startup/adapters/hud/HudFusionHomePage.h"

#include "../../../item/ItemProcedures.h"
#include "../../../item_fusion/FusionFixture.h"

#include "hud/HomeMenuTopPage.h"
#include "item/ItemBoxManager.h"
#include "item_fusion/FusionPendingResult.h"
#include "item_fusion/extend/FusionExtendParam.h"
#include "item_fusion/extend/FusionExtendResult.h"
#include "item_fusion/grow/FusionGrowResult.h"

#include "game/testing/login/LoggedInGame.h"
#include "protocol/item_fusion_garage/fusion_type.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::FusionExtendResult;
using jqv::FusionGrowResult;

// Makes a single item whose attack is the value of interest. Using the same uid in an owned box
// and in a holding box makes a pair: held(7, 100) owned and held(7, 126) in the grow box stand for
// an item that grew by 26.
std::shared_ptr<jqv::ItemOne> held(jqv::uidItemUID uid, int attack)
{
    auto pItem = std::make_shared<jqv::ItemOne>(std::make_shared<jqv::ItemSrcOne>());
    pItem->itemUID = uid;
    pItem->stackCount = 1;
    pItem->status.attack = attack;
    return pItem;
}

// The real home page over the owned boxes and the two holding boxes, the write-backs sent to the
// scripted game server.
class HudFusionHomePageTest : public fusiontest::FusionFixture {
protected:
    // The four box types must be announced before a test calls hold, which dereferences the box it
    // gets for a type.
    HudFusionHomePageTest()
    {
        startFusion();
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY, jqv::ITEM_BOX_TYPE_WEAPON,
                                                    jqv::ITEM_BOX_TYPE_GROW_RESULT,
                                                    jqv::ITEM_BOX_TYPE_EXTEND_RESULT});
    }
    // Releases the page before the windows are ended, then runs frames so that pending removals
    // finish while the harness is still alive.
    ~HudFusionHomePageTest() override
    {
        m_pPage = nullptr;
        jqv::gui::WindowManager::terminateAllWindowSync();
        settle();
    }

    // Kept out of the constructor so that a test can also run the home page without a connection.
    void login() { m_game.login(); }

    static void hold(jqv::e_ItemBoxType type, std::vector<std::shared_ptr<jqv::ItemOne>> items)
    {
        jqv::ItemBoxManager::getItemBox(type)->receiveInfo(std::move(items));
    }

    // Enters the home page; the window the recovery queued is made on the next request pump.
    void enterHomePage()
    {
        // Takes the previous page off the scene first, so a second entry doesn't leave two home
        // pages under the root.
        if (m_pPage) {
            m_pPage->removeFromParent();
        }
        m_pPage = jqv::HomeMenuTopPage::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
        ASSERT_TRUE(m_pPage);
        m_pRoot->addChild(m_pPage.get());
        settle(3);
    }

    // The write-backs the server has received once `count` of them have come; the frames before give
    // a write-back too many its chance to be sent as well.
    std::vector<std::string> writeBacks(std::size_t count)
    {
        harness().step(10);
        EXPECT_TRUE(m_game.awaitSent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT, count));
        return m_game.sentBytes(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT);
    }

    // Builds the complete expected message, so the tests compare the type of fusion and the order
    // of the write-backs and not just their number.
    static std::string writeBack(int kind)
    {
        return itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT, 0U,
                                   GmClProto::fusion_type(kind));
    }

    engine::RefPtr<jqv::HomeMenuTopPage> m_pPage;
    testkit::ScopedPort<jqv::HomePagePort> m_homePage{std::make_unique<jqv::HudFusionHomePage>()};
    testkit::LoggedInGame m_game{harness()};
};

// Both boxes hold a result, but while logged in one entry deals with one of them. The first entry
// must show grow and the second, once the grow box is emptied, extend.
TEST_F(HudFusionHomePageTest, EachEntryShowsAndWritesBackOneHeldResultGrowFirst)
{
    login();
    hold(jqv::ITEM_BOX_TYPE_INVENTORY, {held(7, 100), held(8, 200)});
    hold(jqv::ITEM_BOX_TYPE_GROW_RESULT, {held(7, 126)});
    hold(jqv::ITEM_BOX_TYPE_EXTEND_RESULT, {held(8, 230)});
    enterHomePage();
    const auto pGrow = stacked<FusionGrowResult>();
    ASSERT_TRUE(pGrow);
    EXPECT_FALSE(stacked<FusionExtendResult>()) << "one result per entry";
    EXPECT_EQ(writeBacks(1), std::vector<std::string>{writeBack(GmClProto::fusion_type::GROW)});

    // The server has taken the grow result back; the next entry shows the extend one.
    const std::shared_ptr<jqv::ItemOne> pGone = held(7, 126);
    // The same uid comes in again with a stack of 0, which takes the item out of the grow box.
    pGone->stackCount = 0;
    hold(jqv::ITEM_BOX_TYPE_GROW_RESULT, {pGone});
    // Clears the first result window, so that a grow window found after the second entry could
    // only be a new one.
    jqv::gui::WindowManager::terminateAllWindowSync();
    settle();
    enterHomePage();
    const auto pExtend = stacked<FusionExtendResult>();
    ASSERT_TRUE(pExtend);
    EXPECT_FALSE(stacked<FusionGrowResult>());
    // The server's list is cumulative, so the grow message from the first entry is expected here
    // again, ahead of the extend one.
    EXPECT_EQ(writeBacks(2), (std::vector<std::string>{writeBack(GmClProto::fusion_type::GROW),
                                                       writeBack(GmClProto::fusion_type::EXTEND)}));
    // It compares the owned item with the held one.
    harness().runUntil([&] { return pExtend->getState() == FusionExtendResult::kStateFinished; }, 2400);
    // Of the values set by the test, attack alone differs between the owned item 8 (200) and the
    // held one (230), hence one parameter line.
    EXPECT_EQ(pExtend->getStatusLines()->getParamLineCount(), 1);
}

// The grow box holds uid 7 while the player owns just uid 8. Without an item to compare with,
// there is no window and no write-back either.
TEST_F(HudFusionHomePageTest, AHeldItemWithoutAnOwnedCounterpartIsPassedOver)
{
    login();
    hold(jqv::ITEM_BOX_TYPE_INVENTORY, {held(8, 200)});
    hold(jqv::ITEM_BOX_TYPE_GROW_RESULT, {held(7, 126)});
    enterHomePage();
    EXPECT_FALSE(stacked<FusionGrowResult>());
    EXPECT_TRUE(writeBacks(0).empty());
    EXPECT_FALSE(jqv::fusion::checkNotHaveFusionResultItem({}));
}

// This is the counterpart of the one-per-entry rule: with no login, a single entry goes through
// both boxes and stacks both windows.
TEST_F(HudFusionHomePageTest, WithoutAConnectionTheWindowsOpenAndNothingIsWrittenBack)
{
    hold(jqv::ITEM_BOX_TYPE_INVENTORY, {held(7, 100), held(8, 200)});
    hold(jqv::ITEM_BOX_TYPE_GROW_RESULT, {held(7, 126)});
    hold(jqv::ITEM_BOX_TYPE_EXTEND_RESULT, {held(8, 230)});
    enterHomePage();
    EXPECT_TRUE(stacked<FusionGrowResult>());
    EXPECT_TRUE(stacked<FusionExtendResult>()) << "the scan goes on without a write-back";
    EXPECT_TRUE(writeBacks(0).empty());
}

} // namespace
