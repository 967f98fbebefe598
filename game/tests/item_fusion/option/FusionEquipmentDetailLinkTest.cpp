/*
 * Follows a held row of the item list through the equipment detail window to the grow material
 * select. Each test first gives the player two swords and sets the flag, then opens the list,
 * holds the row of `kHeld` and looks at the grow button of the detail window. With the flag on and
 * the item marked as a fusion target, a tap on the button replaces both windows with the select
 * for that item. With either condition missing the button stays hidden.
 */
#include "item_fusion/option/FusionEquipmentDetailLink.h"

#include "../grow/GrowMaterialFixture.h"
#include "game/tests/item_gui/ItemListLayout.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/board/EquipmentBoardOneView.h"
#include "item/equipment/port/EquipmentGrowPort.h"
#include "item_fusion/grow/FusionGrowMaterialSelect.h"
#include "item_fusion/grow/FusionGrowMaterialSelectLink.h"
#include "item_gui/ItemListWindow.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using growtest::Owned;
using jqv::uidItemUID;

constexpr uidItemUID kHeld = 1;
constexpr std::uint32_t kGrowFusionFlag = 21;

// The item list over owned swords, with the start-up's fusion links behind the detail window and the
// list's grow command.
class FusionEquipmentDetailLinkTest : public growtest::GrowMaterialFixture {
protected:
    FusionEquipmentDetailLinkTest()
    {
        m_extra.file(jqv::ItemListWindow::kLayoutFile, itemlisttest::itemListLayout());
        startGrow();
    }

    void ownSwords(bool fusionTarget)
    {
        // `own` has to come first, because the mark is set on the item that the lookup then finds
        // in the inventory box. Sword 2 is left unmarked, so a test's outcome rests on the held
        // one.
        own({{kHeld, growtest::kSword, 2, 5}, {2, growtest::kSword, 2, 5}});
        const jqv::ItemBox* pBox = jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY);
        pBox->getItemByUID(kHeld)->availableForFusionTarget = fusionTarget;
    }

    std::shared_ptr<jqv::ItemListWindow> openList()
    {
        jqv::ItemListWindow::OpenInfo info;
        info.inventory = m_pInventory;
        info.settingKey = "list";
        info.refreshAndAnimate = true;
        std::shared_ptr<jqv::ItemListWindow> pList;
        // The callback writes into the local `pList`, so it has to run during the settling below.
        // If no window is handed over by then, the null result stops the caller at its
        // `ASSERT_TRUE`.
        jqv::gui::WindowManager::createWindow<jqv::ItemListWindow>(
            [&](const std::shared_ptr<jqv::ItemListWindow>& pMade) { pList = pMade; },
            engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), info);
        settle();
        harness().runFor(1.0);
        return pList;
    }

    // Holds the row of the item as the player does and waits for the detail window.
    std::shared_ptr<jqv::EquipmentDetailWindow> holdRow(const jqv::ItemListWindow& list, uidItemUID uid)
    {
        // Just the visible rows are searched, so the item has to be on screen. A missing row is
        // recorded as a failure, and the null result then ends the test in the caller.
        for (jqv::EquipmentBoardOneView* pView : list.getBoardList()->getVisibleViews()) {
            if (pView->getBoard()->getItemUID() == uid) {
                // The hold event goes straight to the row's button, so no touch has to be kept
                // down for a hold time.
                pView->getTouchButton()->notifyEventHandlers(jqv::gui::kEvent_TouchHold, nullptr);
                settle();
                harness().runFor(0.5);
                return stacked<jqv::EquipmentDetailWindow>();
            }
        }
        ADD_FAILURE() << "no row " << uid;
        return nullptr;
    }

    // Members are initialised before the constructor body runs, so both links already exist when
    // `startGrow` is called.
    testkit::ScopedPort<jqv::EquipmentDetailFusionPort> m_detailLink{
        std::make_unique<jqv::FusionEquipmentDetailLink>()};
    testkit::ScopedPort<jqv::EquipmentGrowPort> m_growLink{
        std::make_unique<jqv::FusionGrowMaterialSelectLink>()};
};

TEST_F(FusionEquipmentDetailLinkTest, TheHeldItemsGrowButtonOpensTheGrowMaterialSelectForIt)
{
    ownSwords(true);
    jqv::OwnManager::getInstance()->locallyOnFlag(kGrowFusionFlag);
    const std::shared_ptr<jqv::ItemListWindow> pList = openList();
    ASSERT_TRUE(pList);
    const std::shared_ptr<jqv::EquipmentDetailWindow> pDetail = holdRow(*pList, kHeld);
    ASSERT_TRUE(pDetail);
    ASSERT_TRUE(pDetail->getGrowFusionButton()->isVisible());

    pDetail->getGrowFusionButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    settle(4);
    harness().runFor(1.0);
    // `pDetail` still shares ownership of the closed window, so its layout can be asked; the list
    // is looked up on the window stack instead.
    EXPECT_FALSE(pDetail->getLayout()->isVisible()) << "the detail window has closed";
    EXPECT_FALSE(stacked<jqv::ItemListWindow>()) << "the list gives way to the material select";
    const auto pSelect = stacked<jqv::FusionGrowMaterialSelect>();
    ASSERT_TRUE(pSelect);
    EXPECT_EQ(pSelect->getBaseUID(), kHeld);
    EXPECT_EQ(pSelect->getInventory(), m_pInventory);
}

struct HiddenCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    bool flag;
    bool fusionTarget;
};

class FusionEquipmentDetailLinkHiddenTest : public FusionEquipmentDetailLinkTest,
                                            public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(FusionEquipmentDetailLinkHiddenTest, TheGrowButtonStaysHidden)
{
    ownSwords(GetParam().fusionTarget);
    if (GetParam().flag) {
        jqv::OwnManager::getInstance()->locallyOnFlag(kGrowFusionFlag);
    }
    const std::shared_ptr<jqv::ItemListWindow> pList = openList();
    ASSERT_TRUE(pList);
    const std::shared_ptr<jqv::EquipmentDetailWindow> pDetail = holdRow(*pList, kHeld);
    ASSERT_TRUE(pDetail);
    EXPECT_FALSE(pDetail->getGrowFusionButton()->isVisible());
    // Without this check a detail window that had set up no buttons at all would pass too.
    EXPECT_TRUE(pDetail->getProtectButton()->isVisible()) << "the detail shows the list's other buttons";
}

// Each case takes away exactly one of the two conditions that the opening test above fulfils, so
// neither can stand in for the other.
INSTANTIATE_TEST_SUITE_P(Cases, FusionEquipmentDetailLinkHiddenTest,
                         ::testing::Values(HiddenCase{"WithoutTheGrowFusionFlag", false, true},
                                           HiddenCase{"ForAnItemNoFusionTakes", true, false}),
                         [](const ::testing::TestParamInfo<HiddenCase>& info) { return info.param.name; });

} // namespace
