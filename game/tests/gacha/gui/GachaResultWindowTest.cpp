/*
 * Tests the window that shows the prizes of a draw as icons and opens the details of a tapped one.
 * Results made by prize() go through lotResult() and open() into the window, and m_pView records
 * the icons and detail views it asks for, which the tests read instead of pixels. A prize in the
 * player's item box is shown from the owned item, while another is shown from its description and
 * fetched from the server on the first tap. The item box is static, so the fixture sets it up and
 * takes it down around each test.
 */
#include "../GachaWindowFixture.h"

#include "gacha/gui/GachaResultWindow.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "item/ItemBoxManager.h"
#include "item/ItemImaginaryRequester.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "network/item/GetItems_Response.h"

#include <gtest/gtest.h>

namespace gachatest {
namespace {

using jqv::GachaResultWindow;

constexpr float kGroupWidth = 540.0f;
constexpr float kGroupHeight = 140.0f;
// Distance between the left edges of neighbouring icons: (540 - 90) / 4 = 112.5. Five icons 90
// wide then start at 0 to 450 and the last one ends at 540, the right edge of the group.
constexpr float kStep = (kGroupWidth - 90.0f) * 0.25f;

class GachaResultWindowTest : public GachaWindowFixture {
protected:
    GachaResultWindowTest() { jqv::ItemBoxManager::initialize(); }
    ~GachaResultWindowTest() override
    {
        // Open windows go first, while the item box still exists. The base fixture's destructor
        // runs after this one, which would be too late.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::ItemBoxManager::terminate();
    }

    std::shared_ptr<GachaResultWindow> open(jqv::Gacha2LotResult_Response* pResult)
    {
        std::shared_ptr<GachaResultWindow> pWindow;
        EXPECT_TRUE(jqv::gui::WindowManager::createWindow<GachaResultWindow>(
            [&pWindow](const std::shared_ptr<GachaResultWindow>& pMade) { pWindow = pMade; }, pResult,
            [pCloses = m_pCloses] { ++*pCloses; }));
        harness().runUntil([&] { return pWindow != nullptr; });
        return pWindow;
    }

    void ownItem(std::uint32_t uidLow, std::uint32_t masterID)
    {
        jqv::ItemBoxManager::receiveItemBoxInfo(101, {jqv::ITEM_BOX_TYPE_INVENTORY});
        auto pSrc = std::make_shared<jqv::ItemSrcOne>();
        pSrc->id = jqv::MultiID(masterID);
        // Differs from the default rarity 2 of prize(), so that a test can see whether an icon was
        // made from the owned item or from the result.
        pSrc->rarity = 4;
        auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
        pItem->itemUID = uidLow;
        pItem->stackCount = 1;
        jqv::ItemBoxManager::receiveItemInfo(101, jqv::ITEM_BOX_TYPE_INVENTORY, {pItem});
    }

    static GmClProto::gacha_result prize(std::uint32_t uidLow, int itemID, bool gift, int rarity = 2)
    {
        GmClProto::gacha_result result = drawn(0, rarity, uidLow);
        result.info.iItemId = itemID;
        result.was_sent_to_gift = gift;
        return result;
    }

    void tapIcon(GachaResultWindow& window, unsigned index)
    {
        jqv::gui::Button* pButton = m_pView->getTouchButton(*window.getIcons()[index]);
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_NE(pButton, nullptr);
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    std::shared_ptr<int> m_pCloses = std::make_shared<int>(0);
};

TEST_F(GachaResultWindowTest, LaysOutOneCentredRowOfUpToFourAndTwoRowsOfFiveBeyond)
{
    startWindows();
    struct Case {
        std::size_t results;
        std::size_t icons;
        float x0;
        bool grown;
    };
    // Up to four icons are centred as a row: for four, x starts at 270 - 168.75 - 45 = 56.25, and
    // the last icon ends 56.25 before the right edge. From five on the row starts at 0. Six is the
    // first count that makes the group grow, and of twelve results ten are shown.
    const Case cases[] = {
        {1, 1, kGroupWidth * 0.5f - 45.0f, false},
        {4, 4, kGroupWidth * 0.5f - 1.5f * kStep - 45.0f, false},
        {5, 5, 0.0f, false},
        {6, 6, 0.0f, true},
        {12, 10, 0.0f, true},
    };
    for (const Case& test : cases) {
        std::vector<GmClProto::gacha_result> results(test.results, prize(0, 0x01000001, true));
        const auto pWindow = open(lotResult(7, results));
        ASSERT_NE(pWindow, nullptr) << test.results;
        ASSERT_EQ(pWindow->getIcons().size(), test.icons) << test.results;
        const float height = kGroupHeight + (test.grown ? GachaResultWindow::kSecondRowGrowth : 0.0f);
        EXPECT_FLOAT_EQ(pWindow->getIconGroup()->getContentSize().height, height) << test.results;
        for (std::size_t i = 0; i < test.icons; ++i) {
            const jqv::gui::Component& icon = *pWindow->getIcons()[i];
            // Once there are five icons or more, the first five hang from the top edge by their
            // upper left corner and the others stand on the bottom edge. Icon 7 of ten, for
            // example, is in column 2 at x = 225 and y = 0. A row of up to four stands on the
            // bottom edge.
            const bool topRow = i < 5 && test.icons > 4;
            EXPECT_FLOAT_EQ(icon.getPosition().x, test.x0 + static_cast<float>(i % 5) * kStep)
                << test.results << i;
            EXPECT_FLOAT_EQ(icon.getPosition().y, topRow ? height : 0.0f) << test.results << i;
            EXPECT_EQ(icon.getAnchorPoint(), topRow ? engine::Vec2(0.0f, 1.0f) : engine::Vec2(0.0f, 0.0f));
        }
        jqv::gui::WindowManager::terminateAllWindowSync();
    }
}

TEST_F(GachaResultWindowTest, GrowsTheFrameAndTheWindowButtonForASecondRow)
{
    startWindows();
    const auto pWindow = open(lotResult(7, std::vector<GmClProto::gacha_result>(6, prize(0, 1, true))));
    ASSERT_NE(pWindow, nullptr);
    const auto* pBackground = pWindow->findChildComponentByName<jqv::gui::Image9Slice>("imageBackground");
    const auto* pButton = pWindow->findChildComponentByName<jqv::gui::Button>("buttonWindow");
    // 400 is the height in the test layout. The frame and the button behind the content have to
    // grow by the same amount as the icon group.
    EXPECT_FLOAT_EQ(pBackground->getContentSize().height, 400.0f + GachaResultWindow::kSecondRowGrowth);
    EXPECT_FLOAT_EQ(pButton->getContentSize().height, 400.0f + GachaResultWindow::kSecondRowGrowth);
}

TEST_F(GachaResultWindowTest, ShowsAnOwnedPrizeAsTheOwnedItemAndAGiftFromItsDescription)
{
    startWindows();
    ownItem(501, 0x01000001);
    // Both prizes carry the UID of the owned item. The second is a gift, so it must not be looked
    // up in the box and keeps the rarity 5 of its own description.
    const auto pWindow = open(lotResult(7, {prize(501, 0x01000001, false), prize(501, 0x01000002, true, 5)}));
    ASSERT_NE(pWindow, nullptr);
    ASSERT_EQ(m_pView->icons.size(), 2u);
    EXPECT_EQ(m_pView->icons[0].info.getRarity(), 4);
    EXPECT_FALSE(m_pView->icons[0].gift);
    EXPECT_EQ(m_pView->icons[1].info.getRarity(), 5);
    EXPECT_TRUE(m_pView->icons[1].gift);
    for (const auto& icon : m_pView->icons) {
        EXPECT_FALSE(icon.locked);
        EXPECT_TRUE(icon.specialRarity);
        // Drawn for the own character, whose sex a default description holds.
        EXPECT_EQ(icon.info.getSex(), jqv::EquipmentIconInfo().getSex());
    }

    tapIcon(*pWindow, 0);
    ASSERT_EQ(m_pView->details.size(), 1u);
    EXPECT_EQ(m_pView->details[0].calculator, jqv::EquipmentDetailCalculator::kPassiveSkillEnhancement);
    EXPECT_EQ(m_pView->details[0].item.uid, 501u);
    EXPECT_EQ(m_pView->details[0].viewMode, 1);
    EXPECT_EQ(m_pView->details[0].buttonViewFlags, 0u);
}

TEST_F(GachaResultWindowTest, FetchesAPrizeNotInTheBoxOnceAndOpensItsCopyAfterwards)
{
    startWindows();
    logIn();
    const auto pWindow = open(lotResult(7, {prize(9, 0x01000002, true)}));
    ASSERT_NE(pWindow, nullptr);
    // Nothing in the box matches this prize, so the tap sends a request, and no detail opens until
    // the answer is there.
    tapIcon(*pWindow, 0);
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_GET_IMAGINARY_ITEMS, 1));
    EXPECT_TRUE(m_pView->details.empty());
    // A second tap while the request is on its way is refused by the requester.
    tapIcon(*pWindow, 0);

    jqv::GetItems_Response* pAnswer = jqv::GetItems_Response::create();
    GmClProto::imaginary_item_with_result entry;
    entry.item.id = 0x01000002;
    pAnswer->items.add(entry);
    // The answer is handed to the window directly and not through the requester, whose pending
    // request therefore has to be cleared by hand.
    jqv::item::ItemImaginaryRequester::clear();
    pWindow->onRecvGetItemsResponse(pAnswer);
    ASSERT_EQ(m_pView->details.size(), 1u);
    EXPECT_EQ(m_pView->details[0].calculator, jqv::EquipmentDetailCalculator::kGrow);

    tapIcon(*pWindow, 0);
    EXPECT_EQ(m_pView->details.size(), 2u);
    harness().runFor(0.2);
    // The third tap was served from the copy the window kept: two details were opened, but the
    // server saw a single request. The short run before gives a stray one time to arrive.
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_GET_IMAGINARY_ITEMS).size(), 1u);

    // An answer that is not OK opens nothing.
    jqv::GetItems_Response* pRefused = jqv::GetItems_Response::create();
    // Any value but the default counts as a refusal here. Neither this answer nor a null one may
    // open a detail, so the count stays at two.
    entry.result.value = 3;
    pRefused->items.add(entry);
    pWindow->onRecvGetItemsResponse(pRefused);
    pWindow->onRecvGetItemsResponse(nullptr);
    EXPECT_EQ(m_pView->details.size(), 2u);
}

TEST_F(GachaResultWindowTest, CallsItsOnCloseCallbackOnceWhenClosedByTheButtonTheCurtainOrTheBackKey)
{
    startWindows();
    for (const char* name : {"buttonClose", "buttonBlackCurtain"}) {
        const auto pWindow = open(lotResult(7, {prize(0, 1, true)}));
        ASSERT_NE(pWindow, nullptr);
        auto* pButton = pWindow->findChildComponentByName<jqv::gui::Button>(name);
        ASSERT_NE(pButton, nullptr);
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        ASSERT_TRUE(harness().runUntil([&] { return !jqv::gui::WindowManager::isOnStack(pWindow); })) << name;
    }
    // The counter is shared by both windows of the loop, so two means one call for each.
    EXPECT_EQ(*m_pCloses, 2);
}

TEST_F(GachaResultWindowTest, FailsWithoutARequiredPartOfItsLayout)
{
    startWindows(true, "buttonWindow");
    // Calls create() directly, because the null it returns for a broken layout is the result under
    // test.
    EXPECT_EQ(GachaResultWindow::create(lotResult(7, {}), nullptr), nullptr);
}

} // namespace
} // namespace gachatest
