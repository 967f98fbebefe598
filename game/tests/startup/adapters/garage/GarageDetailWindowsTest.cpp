/*
 * Follows a tap on an icon of the garage deposit list into the equipment detail window and back.
 * storeFourSwords comes first in each test: it logs in, fills the bag and brings the garage copy
 * in step with the server, and the window's stock count is read from that copy. The tests then
 * check which item is shown, that no commands are offered, and that closing the window reports to
 * its opener and leaves the list usable.
 */
#include "GarageDetailFixture.h"

#include "garage/gui/GarageStockCountView.h"
#include "gui/Button.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_gui/detail/MainPanel.h"
#include "network/port/FeaturePorts.h"

namespace garagedetailtest {
namespace {

constexpr unsigned kSwordId = 1002003;

class GarageDetailWindowsTest : public GarageDetailFixture {
protected:
    // The sword owned and four of its kind in the garage copy, in step with the server.
    void storeFourSwords()
    {
        login();
        // The size notice empties the garage copy, so it has to come before the synchronisation
        // that fills it.
        announceCapacities(10, 10);
        ownWithDeposit({m_pSword, m_pAxe});
        // Starts the exchange that answerSync expects to find running.
        garage().syncItemListWithServer();
        // The garage holds four of the sword's kind and none of the axe's, which gives the stock
        // counts 4 and 0.
        answerSync({garagetest::withResult(garagetest::imaginaryItem(kSwordId, 0, 4))});
    }

    // The deposit list of the owned items with touchable icons, as the deposit item select opens it.
    std::shared_ptr<DepositList> openTouchableList()
    {
        auto pInfo = std::make_shared<DepositList::OpenInfoDeposit>();
        // The order fixes the icon numbers used by the tests: 0 is the axe, 1 is the sword.
        pInfo->items = {m_pAxe, m_pSword};
        pInfo->iconsTouchable = true;
        jqv::gui::WindowManager::createWindow<DepositList>(nullptr, engine::Rect(0, 0, 720, 1104), pInfo);
        settle();
        return stacked<DepositList>();
    }

    std::shared_ptr<jqv::ItemOne> m_pAxe = equipmenttest::item(22, 101, 1002004, 3);
};

TEST_F(GarageDetailWindowsTest, ATapOnAListedIconShowsItsItemWithItsStockCountAndNoCommands)
{
    storeFourSwords();
    const std::shared_ptr<DepositList> pList = openTouchableList();
    ASSERT_NE(pList, nullptr);
    tap(pList->getIcons()[1]->getTouchButton());
    settle();

    const std::shared_ptr<DetailWindow> pWindow = stacked<DetailWindow>();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->getLayout()->isVisible());
    EXPECT_EQ(pWindow->getItemData().item, m_pSword);
    EXPECT_EQ(pWindow->getButtonViewFlg(), 0);
    EXPECT_EQ(pWindow->getButtonDisabledFlg(), DetailWindow::kButtonDisabledPrefixRelease);
    // Event flag 46 is on and would offer the deposit, yet a window opened from the list keeps
    // that button hidden.
    EXPECT_FALSE(pWindow->getDepositGarageButton()->isVisible());
    jqv::garage::GarageStockCountView* pStock = pWindow->getMainPanel()->getStockCountView();
    EXPECT_TRUE(pStock->getParent()->isVisible());
    EXPECT_FALSE(pStock->isLoading());
    EXPECT_EQ(pStock->getStockCount(), 4U);

    // The other icon shows its own item, of which the garage holds none.
    pWindow->closeUI();
    // The closing animation must end before the next tap opens the window again.
    closeOut();
    tap(pList->getIcons()[0]->getTouchButton());
    settle();
    // The pointers taken for the sword are read again here, so the second tap must reuse the same
    // window and stock view.
    EXPECT_EQ(pWindow->getItemData().item, m_pAxe);
    EXPECT_EQ(pStock->getStockCount(), 0U);
    EXPECT_FALSE(log().contains("GarageEquipmentDetailPort"));
}

TEST_F(GarageDetailWindowsTest, TheListsCallbackRunsOnceTheDetailWindowHasClosed)
{
    storeFourSwords();
    int closes = 0;
    // Goes through the port without a list, so the test can count the calls of its own callback.
    jqv::FeaturePorts::get<jqv::GarageEquipmentDetailPort>().openDetail(m_pSword, [&closes] { ++closes; });
    settle();
    const std::shared_ptr<DetailWindow> pWindow = stacked<DetailWindow>();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(closes, 0);
    pWindow->closeUI();
    closeOut();
    // The callback belongs to the end of the closing animation, and it runs exactly once.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(pWindow->getLayout()->isVisible());
}

TEST_F(GarageDetailWindowsTest, TheListOutlivesTheDetailWindowItOpened)
{
    storeFourSwords();
    std::shared_ptr<DepositList> pList = openTouchableList();
    ASSERT_NE(pList, nullptr);
    tap(pList->getIcons()[1]->getTouchButton());
    settle();
    const std::shared_ptr<DetailWindow> pWindow = stacked<DetailWindow>();
    ASSERT_NE(pWindow, nullptr);
    pWindow->closeUI();
    closeOut();
    // The same list object is still stacked, and its decision button can be pressed again.
    EXPECT_EQ(stacked<DepositList>(), pList);
    EXPECT_TRUE(pList->getButtonDecision()->isEnabled());
}

} // namespace
} // namespace garagedetailtest
