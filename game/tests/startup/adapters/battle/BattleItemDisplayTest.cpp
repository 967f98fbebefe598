/*
 * Exercises the battle's item display port with the BattleItemDisplay adapter behind it, at two
 * levels. The first fixture calls the port directly and hands made-up skill details to the detail
 * table's session, as if the server had answered. The second plays a bout up to its item bar and
 * reaches the same detail window through a held touch. Both keep the adapter in a ScopedPort
 * member, which is constructed before the fixture's constructor body and so is in place for all
 * the set-up done there.
 */
#include "startup/adapters/battle/BattleItemDisplay.h"

#include "../../../battle/FrontHudOnStage.h"
#include "../../../battle/OneBattleFixture.h"
#include "../../../hud/FrontHudFiles.h"
#include "../../../item_gui/detail/DetailWindowFixture.h"

#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "battle/ui/ItemSelectorView.h"
#include "battle/ui/SkillSelectorManager.h"
#include "gui/Button.h"
#include "hud/menu/main/SelectorView.h"
#include "item_gui/EquipmentSkillDetailWindow.h"

#include "game/testing/port/ScopedPort.h"
#include "protocol/item_fusion_garage.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

// The battle's skill details, through its item display port with the item model's adapter installed.
class BattleItemDisplayTest : public detailtest::DetailWindowFixture {
protected:
    // The members are constructed before this body runs, so startDetail() already finds the
    // adapter installed.
    BattleItemDisplayTest() { startDetail(); }

    ItemDisplayPort& port() { return FeaturePorts::get<ItemDisplayPort>(); }

    testkit::ScopedPort<ItemDisplayPort> m_display{std::make_unique<BattleItemDisplay>()};
};

TEST_F(BattleItemDisplayTest, ASkillsElementArrivesWithItsDetailOnceAndNotForACancelledOwner)
{
    // Only the addresses of these two matter: they tell the port which owner a request belongs to,
    // and their values are never read.
    int first = 0;
    int second = 0;
    std::vector<int> heard;
    port().requestSkillElement(77, &first, [&heard](int element) { heard.push_back(element); });
    // The offset of 100 tells the two callbacks apart: element 5 would be heard as 105 if the
    // cancelled owner were still called.
    port().requestSkillElement(77, &second, [&heard](int element) { heard.push_back(100 + element); });
    port().cancelSkillElementRequests(&second);
    GmClProto::t_SkillDetail detail;
    detail.iElement = 5;
    // One response answers skill 77 for every waiting owner. The exact list {5} rules out both a
    // repeated call and a call for the cancelled owner.
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, 77, true, detail);
    EXPECT_EQ(heard, std::vector<int>{5});
    // A failed detail has no element to tell.
    port().requestSkillElement(78, &first, [&heard](int element) { heard.push_back(element); });
    // The detail still carries element 5 and only the success flag is false, so a callback made in
    // error would add a second 5 to the list.
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, 78, false, detail);
    EXPECT_EQ(heard, std::vector<int>{5});
}

TEST_F(BattleItemDisplayTest, TheSkillDetailWindowListsTheSkillsGivenWithoutTheFrontHud)
{
    SkillOne exclusive;
    exclusive.skillID = MultiID(77U);
    SkillOne command;
    command.skillID = MultiID(78U);
    port().openSkillDetailWindow({exclusive, command});
    settle();
    const auto pWindow = stacked<EquipmentSkillDetailWindow>();
    ASSERT_TRUE(pWindow);
    // Fatal on purpose: the next lines index the first two records, which must exist.
    ASSERT_EQ(pWindow->getFirstRecords().size(), 2U);
    EXPECT_EQ(pWindow->getFirstRecords()[0]->getSkillID().getValue(), 77U);
    EXPECT_EQ(pWindow->getFirstRecords()[1]->getSkillID().getValue(), 78U);
    EXPECT_TRUE(pWindow->getSecondRecords().empty());
    // The attributes are bit flags, so the mask picks out the single one that would bring the
    // front HUD up with the window.
    EXPECT_EQ(pWindow->getAttributes() & gui::kWindowAttribute_ShowFrontHud, 0U);
}

// A hold on the sword's icon of the bout's item bar, with the start-up's item display: the pop-up lists
// the sword's exclusive skill, then its command skill, the field's main menu stays away, and a tap
// beside the pop-up, over the item bar, closes it for good.
class BattleItemDisplayInABoutTest : public onebattle::OneBattleEndToEndTest {
protected:
    // The layouts and pictures have to be in the patch before a test opens the window, so they are
    // installed here together with the front HUD's files. The detail table started last is ended
    // by the destructor.
    BattleItemDisplayInABoutTest()
    {
        resourcetest::StorageContents files;
        hudfiles::addFrontHud(files);
        files.file(EquipmentSkillDetailWindow::kLayoutFile, detailtest::skillDetailLayout());
        files.file(EquipmentSkillDetailWindow::kRowLayoutFile, detailtest::skillDetailRowLayout());
        for (const std::string& path : detailtest::codePictures()) {
            files.file(path, avatartest::png(8, 8, {90, 90, 90, 255}));
        }
        installPatch(files);
        ItemSkillDetailTable::initialize();
    }
    // This body runs before the members are destroyed, so the table ends while the display port is
    // still installed.
    ~BattleItemDisplayInABoutTest() override { ItemSkillDetailTable::terminate(); }

    // Touches are given in world coordinates, so the middle is taken in the node's own space and
    // then converted: a node of 80 by 60 gives the local point (40, 30).
    engine::Vec2 centreOf(const engine::Node& node) const
    {
        const engine::Size size = node.getContentSize();
        return node.convertToWorldSpace(engine::Vec2(size.width / 2.0F, size.height / 2.0F));
    }

    testkit::ScopedPort<ItemDisplayPort> m_display{std::make_unique<BattleItemDisplay>()};
    battletest::FrontHudOnStage m_frontHud;
};

TEST_F(BattleItemDisplayInABoutTest, AHoldOnAnItemIconOpensItsSkillsOverTheBoutAlone)
{
    DefaultFrontHUD* pHud = m_frontHud.show(m_harness.scene(), 1.0F);
    ASSERT_NE(pHud, nullptr);
    // A fatal assertion inside a helper returns only from that helper; the wrapper makes it end
    // this test too.
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    // The bout's automatic start picks the first target and brings the item bar in.
    ItemSelectorView* pBar =
        bout().getSkillSelectorManager()->getCommandSkillSelector()->getItemSelectorView();
    // The limit makes a bar that never becomes active a failure instead of an endless wait.
    ASSERT_TRUE(m_harness.runUntil([pBar] { return pBar->isActive(); }, 600));
    const ItemSelectorIcon* pSword = pBar->getIconByItemUID(onebattle::kSword);
    ASSERT_NE(pSword, nullptr);

    const engine::Vec2 at = centreOf(*pSword);
    m_harness.touchDown(0, at);
    // The touch stays down 0.1 s longer than the hold threshold, so that it counts as a hold and
    // not as a tap.
    m_harness.runFor(gui::Button::kHoldSeconds + 0.1);
    m_harness.touchUp(0, at);
    m_harness.step(3);
    const auto pWindow = gui::WindowManager::searchWindow<EquipmentSkillDetailWindow>();
    ASSERT_TRUE(pWindow);
    // Gathering the ids into one list lets a single comparison check their number, their values
    // and their order.
    std::vector<std::uint32_t> listed;
    for (const auto& pRecord : pWindow->getFirstRecords()) {
        listed.push_back(pRecord->getSkillID().getValue());
    }
    EXPECT_EQ(listed, (std::vector<std::uint32_t>{500 + onebattle::kExclusive, 500 + onebattle::kCommand}));
    EXPECT_FALSE(pHud->getMainMenu()->isVisible());

    m_harness.runFor(0.5);
    // The screen's bottom-left corner, where the item bar lies under the blocker.
    m_harness.tap(engine::Vec2(2.0F, 2.0F));
    m_harness.runFor(0.5);
    EXPECT_FALSE(gui::WindowManager::searchWindow<EquipmentSkillDetailWindow>()) << "closed, not kept";
    // Checked again after the close, because closing the pop-up must not bring the main menu back
    // either.
    EXPECT_FALSE(pHud->getMainMenu()->isVisible());
}

} // namespace
} // namespace jqv
