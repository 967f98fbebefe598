/*
 * Exercises the fusion confirmation window from opening to closing, against a seeded inventory,
 * bonus table and money balance. prepare() fills the shared managers, then open() shows the window
 * and returns what the window stack holds, so prepare() has to come first. The tests read the
 * result through named layout parts and fire button events straight at the buttons. The loops over
 * several cases close the window and terminate managers before they prepare again, because that
 * state outlives a single case.
 */
#include "../FusionFixture.h"

#include "character/OwnManager.h"
#include "flash/engine/FlashEngine.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_fusion/grow/FusionGrowBaseItem.h"
#include "item_fusion/grow/FusionGrowConfirm.h"
#include "item_fusion/grow/FusionGrowExpGauge.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "protocol/login_social_field/t_ObjectParamOne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using fusiontest::FusionFixture;
using jqv::FusionGrowConfirm;

// The screen that opens the confirmation: it counts what the window hands back.
class Owner : public engine::Ref {
public:
    // Both handlers just count, so a test can tell a handler that ran once from one that ran twice
    // or not at all.
    void onConfirm() { ++confirmed; }
    void onClose() { ++closed; }
    int confirmed = 0;
    int closed = 0;
};

// The flash engine is started before a test body runs and is stopped last, since the windows and
// managers are taken down ahead of it.
class FusionGrowConfirmTest : public FusionFixture {
protected:
    FusionGrowConfirmTest() { jqv::flash::Engine::initialize(); }
    ~FusionGrowConfirmTest() override
    {
        // The windows are unlinked first and get two frames to go away while the managers and the
        // engine still exist.
        jqv::gui::WindowManager::unlinkToRender();
        harness().step(2);
        // Some tests terminate this manager inside their own loops, so it may already be gone
        // here.
        if (jqv::OwnManager::isInitialized()) {
            jqv::OwnManager::terminate();
        }
        jqv::flash::Engine::terminate();
    }

    // Base 1 and materials 2 onwards, each giving 40 experience; a price of 50 a material.
    void prepare(std::size_t materials, std::uint32_t money,
                 const std::string& layout = fusiontest::growConfirm())
    {
        startFusion({{FusionGrowConfirm::kLayoutFile, layout}});
        // The base is level 5 with 30 of the 100 experience it needs.
        std::vector<std::shared_ptr<jqv::ItemOne>> items = {fusiontest::ownedItem(1, 101, 3)};
        items.front()->level = 5;
        items.front()->exp = 30;
        items.front()->nextLevelRequiredExp = 100;
        for (std::size_t i = 0; i < materials; ++i) {
            // The uids run on from 2, so range(2, materials) names exactly the materials owned
            // here.
            items.push_back(fusiontest::ownedItem(2 + i, 901, 2, 40));
        }
        own(items);
        jqv::FusionBonusParam::GrowCofe grow;
        // With these two values three chosen uids cost 150, the sum the money tests count on.
        grow.cost_shift = 50.0F;
        grow.cost_bonus = 1.0F;
        jqv::FusionBonusParam::getInstance().replace(grow, {}, {}, {}, 0);
        jqv::OwnManager::initialize();
        GmClProto::t_ObjectParamOne record;
        record.ulMask = 0x0080;
        record.ulMoney = money;
        jqv::OwnManager::getInstance()->setPlayerParam(record);
    }

    // Returns null when no window was made, which the layout test relies on; other tests assert
    // the pointer before using it.
    std::shared_ptr<FusionGrowConfirm> open(const std::vector<jqv::uidItemUID>& materials)
    {
        auto pParam = std::make_shared<FusionGrowConfirm::CreateParam>();
        pParam->rect = engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F);
        pParam->inventory = m_pInventory;
        pParam->baseUID = 1;
        pParam->materials = materials;
        // The parameter gets the bare pointer, while m_pOwner keeps the object alive for the whole
        // test.
        pParam->owner = m_pOwner.get();
        // The cast turns an Owner method into the window's general handler type, so the owner
        // handed over above has to be an Owner.
        pParam->onConfirm = static_cast<FusionGrowConfirm::Handler>(&Owner::onConfirm);
        pParam->onClose = static_cast<FusionGrowConfirm::Handler>(&Owner::onClose);
        // A window that was closed earlier in the test is opened again here, not replaced; the
        // reopening test checks for the same pointer.
        FusionGrowConfirm::createOrOpen(pParam);
        settle();
        return stacked<FusionGrowConfirm>();
    }

    // Consecutive uids: range(2, 3) gives 2, 3 and 4.
    static std::vector<jqv::uidItemUID> range(jqv::uidItemUID first, std::size_t count)
    {
        std::vector<jqv::uidItemUID> uids;
        for (std::size_t i = 0; i < count; ++i) {
            uids.push_back(first + i);
        }
        return uids;
    }

    // The number of icons and empty slots in each row of the grid.
    static std::vector<std::pair<int, int>> grid(const FusionGrowConfirm& window)
    {
        std::vector<std::pair<int, int>> rows;
        for (const auto& pRow : *window.getMaterialList()->getChildComponents()) {
            int icons = 0;
            int empty = 0;
            for (const auto& pChild : *pRow->getChildComponents()) {
                auto* pImage = dynamic_cast<jqv::gui::Image*>(pChild.get());
                // Just an image with the empty slot picture counts as empty. Whatever else sits in
                // a row counts as an icon, so a new decoration in the rows would change the
                // expected pairs.
                if (pImage && pImage->getResourcePath() == FusionGrowConfirm::kEmptySlotPicture) {
                    ++empty;
                } else {
                    ++icons;
                }
            }
            rows.emplace_back(icons, empty);
        }
        return rows;
    }

    static std::string label(const FusionGrowConfirm& window, const std::string& name)
    {
        return window.getLayout()->findChildComponentByName<jqv::gui::Label>(name)->getText();
    }

    // One owner serves every window a test opens, so its counts add up across a close and a
    // reopening.
    engine::RefPtr<Owner> m_pOwner{engine::finishCreate(new Owner(), true)};
};

// Empty slots pad the grid up to ten places and no further. Three materials give 3 icons and 2
// empty slots, then a row of 5 empty ones; twelve fill two rows and leave a third with 2 icons and
// no padding.
TEST_F(FusionGrowConfirmTest, MaterialsFillRowsOfFiveUpToTenSlots)
{
    struct Case {
        std::size_t materials;
        std::vector<std::pair<int, int>> rows;
    };
    const Case cases[] = {
        {3, {{3, 2}, {0, 5}}},
        {12, {{5, 0}, {5, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.materials);
        prepare(c.materials, 100000);
        const auto pWindow = open(range(2, c.materials));
        ASSERT_TRUE(pWindow);
        EXPECT_EQ(grid(*pWindow), c.rows);
        EXPECT_EQ(pWindow->getMaterialIcons().size(), c.materials);
        EXPECT_EQ(pWindow->getBaseItem()->getGauge()->getAddedExp(), static_cast<int>(40 * c.materials));
        // The old window has to be gone before the next case opens, or its icons and gauge could
        // be mistaken for the new ones.
        jqv::gui::WindowManager::closeWindow(pWindow);
        settle();
        jqv::ItemBoxManager::terminate();
    }
}

// Uid 999 is not owned. The grid and the gauge skip it, giving 2 icons and 2 * 40 = 80 experience,
// but the price goes by the number of uids passed: 3 * 50 = 150, which leaves 99850.
TEST_F(FusionGrowConfirmTest, AMaterialMissingFromTheInventoryTakesNoSlotButIsPriced)
{
    prepare(2, 100000);
    const auto pWindow = open({2, 999, 3});
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(grid(*pWindow), (std::vector<std::pair<int, int>>{{2, 3}, {0, 5}}));
    EXPECT_EQ(pWindow->getBaseItem()->getCost(), 150U);
    EXPECT_EQ(pWindow->getBaseItem()->getGauge()->getAddedExp(), 80);
    EXPECT_EQ(label(*pWindow, "labelBeforeMoney"), "100000");
    EXPECT_EQ(label(*pWindow, "labelAfterMoney"), "99850");
}

TEST_F(FusionGrowConfirmTest, YesIsRefusedExactlyWhenTheMoneyIsShort)
{
    struct Case {
        std::uint32_t money;
        const char* after;
        bool yes;
    };
    // The price is 150 in each case. 100 must show -50, where unsigned subtraction would wrap to a
    // huge number; 150 is the boundary that still allows Yes; 3000000000 does not fit a signed
    // 32-bit integer, so narrowing the balance would spoil the label.
    const Case cases[] = {
        {100, "-50", false},
        {150, "0", true},
        {3000000000U, "2999999850", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        prepare(3, c.money);
        const auto pWindow = open(range(2, 3));
        ASSERT_TRUE(pWindow);
        EXPECT_EQ(label(*pWindow, "labelBeforeMoney"), std::to_string(c.money));
        EXPECT_EQ(label(*pWindow, "labelAfterMoney"), c.after);
        EXPECT_EQ(pWindow->getYesButton()->isEnabled(), c.yes);
        // No stays usable even when the money is short, so the player can leave the window.
        EXPECT_TRUE(pWindow->getNoButton()->isEnabled());
        jqv::gui::WindowManager::closeWindow(pWindow);
        settle();
        jqv::OwnManager::terminate();
        jqv::ItemBoxManager::terminate();
    }
}

TEST_F(FusionGrowConfirmTest, YesHandsOverOnceAndAReopenedWindowHasBothButtons)
{
    prepare(3, 100000);
    const auto pWindow = open(range(2, 3));
    ASSERT_TRUE(pWindow);
    pWindow->getYesButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_pOwner->confirmed, 1);
    // Both buttons lock as soon as Yes is taken, so a second press cannot hand the fusion over
    // again while the window is still up.
    EXPECT_FALSE(pWindow->getYesButton()->isEnabled());
    EXPECT_FALSE(pWindow->getNoButton()->isEnabled());

    pWindow->closeUI();
    // The close is animated, so the handler count and the visibility are read after some frames
    // have run.
    harness().runFor(0.3);
    EXPECT_EQ(m_pOwner->closed, 1);
    EXPECT_FALSE(pWindow->isVisible());

    // Reopening must undo the lock from the first confirmation and rebuild the icons for the new
    // selection, here 2 in place of 3.
    EXPECT_EQ(open(range(2, 2)), pWindow);
    EXPECT_TRUE(pWindow->isVisible());
    EXPECT_TRUE(pWindow->getYesButton()->isEnabled());
    EXPECT_TRUE(pWindow->getNoButton()->isEnabled());
    EXPECT_EQ(pWindow->getMaterialIcons().size(), 2U);
    pWindow->getYesButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_pOwner->confirmed, 2);
}

TEST_F(FusionGrowConfirmTest, TheArrowsPulseAndAHoldShowsTheItemAlone)
{
    prepare(3, 100000);
    const auto pWindow = open(range(2, 3));
    ASSERT_TRUE(pWindow);
    auto* pArrow = pWindow->getLayout()->findChildComponentByName("imageArrow");
    auto* pFront = pWindow->getLayout()->findChildComponentByName("imageArrowFront");
    // The start values lie outside the expected range, so the first sampled frame replaces both.
    float lowest = 10.0F;
    float highest = 0.0F;
    float frontHighest = 0.0F;
    for (int frame = 0; frame < 80; ++frame) {
        harness().step(1);
        lowest = std::min(lowest, pArrow->getScaleY());
        highest = std::max(highest, pArrow->getScaleY());
        frontHighest = std::max(frontHighest, pFront->getScaleY());
        // The horizontal scale keeps to a narrower band than the vertical one, which swings from
        // 0.6 to 1.1. The small margin absorbs float rounding.
        EXPECT_GE(pArrow->getScaleX(), 0.9F - 0.001F);
        EXPECT_LE(pArrow->getScaleX(), 1.0F + 0.001F);
    }
    // Frames need not land exactly on the turning points, hence the wider tolerance here.
    EXPECT_NEAR(lowest, 0.6F, 0.02F);
    EXPECT_NEAR(highest, 1.1F, 0.02F);
    EXPECT_NEAR(frontHighest, 1.2F, 0.02F);

    // Icons follow the order of the uids passed, so index 1 is the second of 2, 3 and 4, and the
    // detail window must show item 3.
    pWindow->getMaterialIcons()[1]->getTouchButton()->notifyEventHandlers(jqv::gui::kEvent_TouchHold,
                                                                          nullptr);
    settle();
    const auto pDetail = stacked<jqv::EquipmentDetailWindow>();
    ASSERT_TRUE(pDetail);
    EXPECT_EQ(pDetail->getItemData().item->getItemUID(), 3U);
}

// Without the toolkit's pop-up action the window opens and closes at once instead of hanging.
TEST_F(FusionGrowConfirmTest, WithoutThePopUpActionTheCloseEndsAtOnce)
{
    prepare(1, 100000);
    // Removed after prepare() and before open(), so the window has to do without the action both
    // when it opens and when it closes.
    jqv::gui::ActionFactory::terminate();
    const auto pWindow = open({2});
    ASSERT_TRUE(pWindow);
    EXPECT_TRUE(pWindow->getLayout()->findChildComponentByName("groupBase")->isVisible());
    pWindow->getNoButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // No frames are run after the press, so this holds only if the close finishes within the event
    // itself.
    EXPECT_EQ(m_pOwner->closed, 1);
    EXPECT_FALSE(pWindow->isVisible());
    // The factory is shared state and is put back for whatever runs afterwards.
    jqv::gui::ActionFactory::initialize();
}

TEST_F(FusionGrowConfirmTest, ALayoutWithoutARequiredPartMakesNoWindowAndTheGridIsOptional)
{
    for (const char* part : {"btnYes", "labelAfterMoney", "groupBase", "imageArrowFront"}) {
        SCOPED_TRACE(part);
        // The layout is built without the named part, and creation has to give up instead of
        // showing a window with a hole in it.
        prepare(1, 100000, fusiontest::growConfirm(fusiontest::Layout(part)));
        EXPECT_FALSE(open({2}));
        jqv::OwnManager::terminate();
        jqv::ItemBoxManager::terminate();
    }
    prepare(1, 100000, fusiontest::growConfirm(fusiontest::Layout("groupMaterialList")));
    const auto pWindow = open({2});
    ASSERT_TRUE(pWindow);
    // The list is null in this layout, so grid() cannot be used; the price shows that the rest of
    // the window still works.
    EXPECT_EQ(pWindow->getMaterialList(), nullptr);
    EXPECT_EQ(pWindow->getBaseItem()->getCost(), 50U);
}

// The same set-up with pixel output switched on, so that a test can read back colours.
class FusionGrowConfirmPictureTest : public FusionGrowConfirmTest {
protected:
    FusionGrowConfirmPictureTest() { harness().usePixels(); }
};

TEST_F(FusionGrowConfirmPictureTest, TheConfirmationIsDrawnOverItsPanel)
{
    prepare(3, 100000);
    const auto pWindow = open(range(2, 3));
    ASSERT_TRUE(pWindow);
    harness().runFor(0.5);
    // The panel's arrow is drawn over the window in the fixture picture's grey.
    const jqv::gui::Component& arrow = *pWindow->getLayout()->findChildComponentByName("imageArrow");
    // Half the content size is the arrow's centre in its own space; the conversion turns it into
    // the screen point to sample.
    const engine::Vec2 centre = arrow.convertToWorldSpace(
        engine::Vec2(arrow.getContentSize().width / 2, arrow.getContentSize().height / 2));
    EXPECT_EQ(harness().pixels()->screenPixel(static_cast<int>(centre.x), static_cast<int>(centre.y)),
              engine::Color4B(90, 90, 90, 255));
    // The picture is written only when the environment names a directory, so ordinary runs leave
    // no files behind.
    if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
        EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/fusion_grow_confirm.png"));
    }
}

} // namespace
