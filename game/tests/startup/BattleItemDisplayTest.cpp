/*
 * Exercises the battle's item display port with the item model's adapter behind it: asking for a
 * skill's element, and opening the skill detail window. The fixture places one weapon with one
 * skill in the weapon box, and the tests play the server by handing skill detail responses
 * straight to the table's session. Requests are tied to an owner's address, which is also what
 * cancels them.
 */
#include "startup/BattleItemDisplay.h"

#include "../item/equipment/detail/DetailWindowFixture.h"

#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/gui/EquipmentSkillDetailWindow.h"

#include "protocol/item_fusion_garage.h"
#include "testing/port/ScopedPort.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

// The battle's skill details, through its item display port with the item model's adapter installed.
class BattleItemDisplayTest : public detailtest::DetailWindowFixture {
protected:
    // The order matters: the manager comes first, then the box for weapons, then the box's
    // content. The skill is put on the weapon before the weapon goes into the box.
    BattleItemDisplayTest()
    {
        startDetail();
        ItemBoxManager::initialize();
        ItemBoxManager::receiveItemBoxInfo(1, {ITEM_BOX_TYPE_WEAPON});
        SkillOne skill;
        skill.skillID = MultiID(77U);
        skill.name = "Thrust";
        skill.level = 4;
        m_pWeapon->skills = {skill};
        std::vector<std::shared_ptr<ItemOne>> items{m_pWeapon};
        ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->receiveInfo(std::move(items));
    }
    // The item boxes are static state and would otherwise reach the next test.
    ~BattleItemDisplayTest() override { ItemBoxManager::terminate(); }

    ItemDisplayPort& port() { return FeaturePorts::get<ItemDisplayPort>(); }

    std::shared_ptr<ItemOne> m_pWeapon = equipmenttest::item(61, 101, 1002003, 3);
    testkit::ScopedPort<ItemDisplayPort> m_display{std::make_unique<BattleItemDisplay>()};
};

TEST_F(BattleItemDisplayTest, ASkillsElementArrivesWithItsDetailOnceAndNotForACancelledOwner)
{
    int first = 0;
    int second = 0;
    std::vector<int> heard;
    // The address of a local variable serves as the owner; its value is not used.
    port().requestSkillElement(77, &first, [&heard](int element) { heard.push_back(element); });
    // Adds 100, so an answer that reached the cancelled owner would show up as 105.
    port().requestSkillElement(77, &second, [&heard](int element) { heard.push_back(100 + element); });
    port().cancelSkillElementRequests(&second);
    GmClProto::t_SkillDetail detail;
    detail.iElement = 5;
    // One response serves whoever still waits for skill 77; only the first owner does, so 5 is
    // heard once.
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, 77, true, detail);
    EXPECT_EQ(heard, std::vector<int>{5});
    // A failed detail has no element to tell.
    port().requestSkillElement(78, &first, [&heard](int element) { heard.push_back(element); });
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, 78, false, detail);
    // The list is unchanged, so the callback for skill 78 was not run with a made-up element.
    EXPECT_EQ(heard, std::vector<int>{5});
}

TEST_F(BattleItemDisplayTest, TheSkillDetailWindowOpensOnTheItemsSkill)
{
    // 61 is the weapon from the fixture and 77 the skill it carries; both are needed to find the
    // record.
    port().openSkillDetailWindow(61, 77);
    settle();
    const auto pWindow = stacked<EquipmentSkillDetailWindow>();
    ASSERT_TRUE(pWindow);
    ASSERT_EQ(pWindow->getFirstRecords().size(), 1U);
    EXPECT_EQ(pWindow->getFirstRecords()[0]->getSkillID().getValue(), 77U);
    // The weapon has a single skill, which fills the first list and leaves the second empty.
    EXPECT_TRUE(pWindow->getSecondRecords().empty());
    EXPECT_NE(pWindow->getAttributes() & gui::kWindowAttribute_ShowFrontHud, 0U);
}

} // namespace
} // namespace jqv
