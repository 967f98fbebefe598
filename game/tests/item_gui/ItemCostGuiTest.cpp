/*
 * Checks the cost display that puts the total of an equipment set beside its limit and changes to
 * another number sheet when the total lies above it. Each case builds a set of one weapon with the
 * wanted cost, passes it in with the cost to be replaced, and reads both number labels back.
 */
#include "item_gui/ItemCostGui.h"

#include "detail/DetailWindowFixture.h"

#include "../item/pvp/PvPSetFixture.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemPaths.h"
#include "item/ItemSrcOne.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

// A set of one owned weapon of that cost.
std::shared_ptr<item::PvPEquipmentSet> set(std::uint32_t total, std::uint32_t limit)
{
    constexpr uidItemUID kWeapon = 41;
    auto pItem = equipmenttest::item(kWeapon, 101, 1);
    pItem->src->cost = total;
    // The boxes are initialised again on each call, and the weapon goes in before editedSet(),
    // which gets only its ID.
    ItemBoxManager::initialize();
    ItemBoxManager::receiveItemBoxInfo(1, {ITEM_BOX_TYPE_WEAPON});
    ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->receiveInfo({pItem});
    return pvptest::editedSet({kWeapon}, limit);
}

class ItemCostGuiTest : public detailtest::DetailWindowFixture {
protected:
    // set() fills boxes that are global, so they are torn down after each test.
    ~ItemCostGuiTest() override { ItemBoxManager::terminate(); }
};

TEST_F(ItemCostGuiTest, TheTotalTakesTheOverSheetOnlyAboveTheLimit)
{
    startDetail();
    const engine::RefPtr<ItemCostGui> pGui(ItemCostGui::create(m_pRoot.get(), set(80, 100)));
    ASSERT_TRUE(pGui);
    struct Case {
        std::uint32_t total;
        std::uint32_t limit;
        int replaced;
        int shown;
        bool over;
    };
    // The replaced cost comes off before the comparison: 130 - 40 = 90 is within 100. 30 - 50
    // stops at 0 and does not wrap around, and 0xFFFFFFFF is shown as 0x7FFFFFFF, the largest
    // 32-bit signed number.
    const Case cases[] = {{120, 100, 0, 120, true},
                          {100, 100, 0, 100, false},
                          {130, 100, 40, 90, false},
                          {30, 100, 50, 0, false},
                          {0xFFFFFFFFU, 100, 0, 0x7FFFFFFF, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        pGui->setGroupCostView(set(c.total, c.limit), c.replaced);
        EXPECT_EQ(pGui->getTotalLabel()->getNumber(), c.shown);
        EXPECT_EQ(pGui->getMaxTotalLabel()->getNumber(), static_cast<int>(c.limit));
        EXPECT_EQ(pGui->getTotalLabel()->getPlistBinaryFile(),
                  c.over ? item::generateEquipTotalCostOverNumberLabelPath()
                         : item::generateEquipTotalCostNormalNumberLabelPath());
        EXPECT_TRUE(pGui->getCostGroup()->isVisible());
    }
    pGui->setGroupCostView(nullptr, 0);
    EXPECT_EQ(pGui->getTotalLabel()->getNumber(), 0);
    pGui->setGroupViewVisible(false);
    EXPECT_FALSE(pGui->getCostGroup()->isVisible());
}

TEST_F(ItemCostGuiTest, AMissingPartFailsTheCreationWithItsLine)
{
    // A missing group and a missing label inside it log different lines, so the line tells which
    // search failed.
    for (const auto& [missing, line] :
         {std::make_pair("costGroup", "[ItemCostGui]Failed to find componet rootWindow."),
          std::make_pair("label_max_total_equip_cost",
                         "[ItemCostGui]Failed to find componet from costGroup.")}) {
        SCOPED_TRACE(missing);
        // The factory of the previous round has to go before startDetail() sets up another layout.
        gui::WindowFactory::terminate();
        startDetail(detailtest::detailLayout(), detailtest::skillDetailLayout(),
                    detailtest::skillDetailRowLayout(), detailtest::costLayout(detailtest::Layout(missing)));
        EXPECT_EQ(ItemCostGui::create(m_pRoot.get(), nullptr), nullptr);
        EXPECT_TRUE(log().contains(line));
    }
}

} // namespace
} // namespace jqv
