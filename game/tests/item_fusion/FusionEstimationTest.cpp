/*
 * Passes one received item through FusionEstimation and back to the protocol form, then compares
 * the result with what went in. Many fields come back unchanged, some are left at their defaults,
 * and the fusion experience is raised by the campaign bonus. That bonus is read through a port
 * from a shared parameter object, which the fixture clears after the test.
 */
#include "item_fusion/FusionEstimation.h"

#include "game/testing/port/ScopedPort.h"
#include "item/ItemOne.h"
#include "item/ItemUID.h"
#include "item/port/FusionBonusParamPort.h"
#include "item_fusion/FusionBonusParam.h"
#include "item_fusion/FusionBonusParamReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Copies by length, so the text does not have to end in a null character.
std::string text(const tavol::string& value)
{
    return std::string(value.data(), value.size());
}

// A received expected item with every field the echo carries, and some it leaves out.
GmClProto::t_ItemInfoOne fixtureItem()
{
    GmClProto::t_ItemInfoOne item;
    // Both halves of the 64-bit id are non-zero, so losing either one in the conversion would be
    // noticed.
    item.uid = jqv::toProtocolItemUID(0x0000000500000009ULL);
    item.group = 3;
    item.id = 4101;
    item.ulStack = 1;
    item.ulMaxStack = 9;
    item.strName = "Blade";
    item.strKana = "blade";
    item.strCaption = "A blade.";
    item.iIconID = 41;
    item.ulEquipRegion = 9;
    item.iCategory = 101;
    item.ulJob = 6;
    item.ulLevel = 10;
    item.ulSex = 2;
    item.bRecommendEquip = true;
    item.iPrefix = 23;
    item.element = GmClProto::element_type(3);
    item.exp = 40;
    item.total_exp = 900;
    item.required_exp_to_level = 120;
    item.level_cap = 50;
    item.level_cap_step = 2;
    item.item_exp_to_earn_when_fused = 7;
    item.iRarelity = 5;
    item.ulNpcShopBuy = 800;
    item.iLastupdate = 1700000000;
    item.available_for_fusion_target = true;
    item.fusable_group = 12;
    item.bIsProtected = true;
    item.avatarItemID = 66;
    item.avatarItemKind = GmClProto::e_GmClAvatarItemKind(1);
    item.base_status.attack = 100;
    // This differs from the base value of 100 on purpose: the echo carries base_status but not
    // status, and equal numbers could hide a mix-up.
    item.status.attack = 150;
    item.skills.add(GmClProto::t_PrefixSkillOne("Slash", 71, 3, 10, 1, 2, 30));
    item.core_info.status.defense = 8;
    item.core_info.skills.add(GmClProto::t_CoreSkillDetail("Guard", 81, 2));
    item.arrCoreDetail.add(GmClProto::t_AttachCoreDetail(901, "Core", 4, 17, 0.5F, 0.25F));
    item.early_evolved = true;
    item.max_lotcore_count = 3;
    item.cost = 11;
    return item;
}

class FusionEstimationTest : public ::testing::Test {
protected:
    // The parameters are shared by the whole process, so the bonus set in a test must not reach
    // the next one.
    ~FusionEstimationTest() override { jqv::FusionBonusParam::getInstance().replace({}, {}, {}, {}, 0); }

    testkit::ScopedPort<jqv::FusionBonusParamPort> m_reader{std::make_unique<jqv::FusionBonusParamReader>()};
};

TEST_F(FusionEstimationTest, TheEchoCarriesTheItemAndItsMasterRecordFieldByField)
{
    jqv::FusionBonusParam::GrowCofe grow;
    // The row's rarity matches the iRarelity of 5 in the item, so this bonus applies to it. It is
    // set before the estimation is built, so it is in place whenever the value is read.
    grow.exp_bonus = {{5, 1.5F}};
    jqv::FusionBonusParam::getInstance().replace(grow, {}, {}, {}, 0);
    GmClProto::fusion_estimation record;
    record.item = fixtureItem();
    record.affected_skills.add(GmClProto::skill(71, "Slash", 3.5F));
    record.affected_skills.add(GmClProto::skill(72, "Thrust", 1.0F));
    record.is_cap = true;

    const jqv::FusionEstimation estimation(record);
    // Growing a vector that holds one element may move its storage, so this covers copies that are
    // made and then relocated. A copy must still give an item equal to the original's.
    std::vector<jqv::FusionEstimation> kept{estimation};
    kept.push_back(estimation);
    EXPECT_EQ(kept.back().getItem(), estimation.getItem());
    ASSERT_EQ(estimation.getAffectedSkills().size(), 2U);
    EXPECT_EQ(estimation.getAffectedSkills()[0].name, "Slash");

    const GmClProto::fusion_estimation echo = estimation.toProtocol();
    const GmClProto::t_ItemInfoOne& item = echo.item;
    EXPECT_EQ(jqv::toItemUID(item.uid), 0x0000000500000009ULL);
    EXPECT_EQ(item.id, 4101);
    EXPECT_EQ(item.ulStack, 1U);
    EXPECT_EQ(item.ulMaxStack, 9U);
    EXPECT_EQ(text(item.strName), "Blade");
    EXPECT_EQ(text(item.strKana), "blade");
    EXPECT_EQ(text(item.strCaption), "A blade.");
    EXPECT_EQ(item.iIconID, 41);
    EXPECT_EQ(item.ulEquipRegion, 9U);
    EXPECT_EQ(item.iCategory, 101);
    EXPECT_EQ(item.ulJob, 6U);
    EXPECT_EQ(item.ulLevel, 10U);
    EXPECT_EQ(item.ulSex, 2U);
    EXPECT_TRUE(item.bRecommendEquip);
    EXPECT_EQ(item.iPrefix, 23);
    EXPECT_EQ(item.exp, 40U);
    EXPECT_EQ(item.total_exp, 900U);
    EXPECT_EQ(item.required_exp_to_level, 120U);
    EXPECT_EQ(item.level_cap, 50U);
    EXPECT_EQ(item.level_cap_step, 2U);
    // The echo carries the raised value and not the received one: 7 × 1.5 = 10.5, cut down to 10.
    EXPECT_EQ(item.item_exp_to_earn_when_fused, 10U); // 7 with the campaign's 1.5
    EXPECT_EQ(item.iRarelity, 5);
    EXPECT_EQ(item.ulNpcShopBuy, 800U);
    EXPECT_EQ(item.iLastupdate, 1700000000);
    EXPECT_EQ(item.fusable_group, 12U);
    EXPECT_EQ(item.avatarItemID, 66);
    EXPECT_EQ(item.avatarItemKind.value, 1);
    EXPECT_EQ(item.base_status.attack, 100);
    ASSERT_EQ(item.skills.get().size(), 1U);
    // Only the name, id and level of a skill survive. The other numbers given in fixtureItem come
    // back as 0.
    const GmClProto::t_PrefixSkillOne& skill = item.skills.get()[0];
    EXPECT_EQ(text(skill.strName), "Slash");
    EXPECT_EQ(skill.skill_id, 71U);
    EXPECT_EQ(skill.level, 3U);
    EXPECT_EQ(skill.max_level, 0U);
    EXPECT_EQ(skill.skill_type, 0);
    EXPECT_EQ(skill.effect_show_kind, 0);
    EXPECT_EQ(skill.recast_time, 0);
    EXPECT_EQ(item.core_info.status.defense, 8);
    ASSERT_EQ(item.core_info.skills.get().size(), 1U);
    EXPECT_EQ(item.core_info.skills.get()[0].skill_id, 81U);
    EXPECT_EQ(item.core_info.skills.get()[0].level, 2U);
    ASSERT_EQ(item.arrCoreDetail.get().size(), 1U);
    const GmClProto::t_AttachCoreDetail& core = item.arrCoreDetail.get()[0];
    EXPECT_EQ(core.iItemID, 901);
    EXPECT_EQ(text(core.strName), "Core");
    EXPECT_EQ(core.iRarelity, 4);
    EXPECT_EQ(core.iCategory, 17);
    // The two bonuses were 0.5 and 0.25 in the input, so the zeros show that the echo drops them
    // while it keeps the core's id, name, rarity and category.
    EXPECT_EQ(core.status_bonus, 0.0F);
    EXPECT_EQ(core.aux_bonus, 0.0F);

    // What the echo leaves at its defaults.
    EXPECT_EQ(item.group, 0U);
    // Apart from native_skills, which was never filled, the fields in this group had other values
    // in the input. A default here therefore proves that the field was left out.
    EXPECT_EQ(item.element.value, 0);
    EXPECT_EQ(item.status.attack, 0);
    EXPECT_FALSE(item.bIsProtected);
    EXPECT_FALSE(item.available_for_fusion_target);
    EXPECT_FALSE(item.early_evolved);
    EXPECT_EQ(item.max_lotcore_count, 0U);
    EXPECT_EQ(item.cost, 0U);
    EXPECT_TRUE(item.native_skills.get().empty());

    // The affected skills keep their order, ids and levels but lose their names, although the
    // estimation itself still returns "Slash" for the first.
    ASSERT_EQ(echo.affected_skills.get().size(), 2U);
    EXPECT_EQ(echo.affected_skills.get()[0].id, 71U);
    EXPECT_TRUE(echo.affected_skills.get()[0].name.empty());
    EXPECT_EQ(echo.affected_skills.get()[0].level, 3.5F);
    EXPECT_EQ(echo.affected_skills.get()[1].id, 72U);
    EXPECT_TRUE(echo.affected_skills.get()[1].name.empty());
    // The flag was set to true in the record, so a default of false could not pass here.
    EXPECT_TRUE(echo.is_cap);
}

} // namespace
