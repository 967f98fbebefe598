/*
 * Turns the server's fusion estimate into client objects and, for the fusion request, back into a
 * wire record. The constructor converts the expected item through NetworkClient and copies the
 * affected skills. The way back rebuilds the item record in two layers: first the fields of the
 * master record, when the item has one, then the item's own values, with helpers converting its
 * skills and cores. The helpers return fresh records and share no state.
 */
#include "item_fusion/FusionEstimation.h"

#include "item/ItemOne.h"
#include "item/NetworkClient.h"

namespace jqv {
namespace {

// Passes the length along with the pointer, so the copy does not depend on finding a terminator in
// the text.
tavol::string toWire(const std::string& text)
{
    return tavol::string(text.data(), text.size());
}

GmClProto::t_arrPrefixSkill toPrefixSkills(const std::vector<SkillOne>& skills)
{
    GmClProto::t_arrPrefixSkill list;
    for (const SkillOne& skill : skills) {
        GmClProto::t_PrefixSkillOne one;
        one.strName = toWire(skill.name);
        one.skill_id = skill.skillID.getValue();
        one.level = static_cast<unsigned int>(skill.level);
        list.add(one);
    }
    return list;
}

GmClProto::t_GmCoreInfo toCoreInfo(const CoreInfo& info)
{
    GmClProto::t_GmCoreInfo record;
    record.status = info.status.toProtocol();
    for (const CoreSkill& skill : info.skills) {
        GmClProto::t_CoreSkillDetail detail;
        detail.strName = toWire(skill.name);
        detail.skill_id = skill.skillID.getValue();
        detail.level = static_cast<unsigned int>(skill.level);
        record.skills.add(detail);
    }
    return record;
}

GmClProto::t_arrAttachCoreDetail toCoreDetails(const std::vector<CoreDetail>& cores)
{
    GmClProto::t_arrAttachCoreDetail list;
    for (const CoreDetail& core : cores) {
        GmClProto::t_AttachCoreDetail detail;
        detail.iItemID = static_cast<int>(core.id.getValue());
        detail.strName = toWire(core.name);
        detail.iRarelity = core.rarity;
        detail.iCategory = core.category;
        // CoreDetail is not asked for these two bonuses; they go out as zero.
        detail.status_bonus = 0.0F;
        detail.aux_bonus = 0.0F;
        list.add(detail);
    }
    return list;
}

// Writes what is the same for every item of this kind. The level set here is the master record's
// ulLevel; the level this one item has reached goes into iPrefix in toItemInfo.
void fillFromSrc(const ItemSrcOne& src, GmClProto::t_ItemInfoOne& record)
{
    record.id = static_cast<int>(src.id.getValue());
    record.ulMaxStack = src.maxStack;
    record.strName = toWire(src.name);
    record.strKana = toWire(src.kana);
    record.strCaption = toWire(src.caption);
    record.iIconID = src.iconID;
    record.ulEquipRegion = src.equipRegion;
    record.iCategory = static_cast<int>(src.category);
    record.ulJob = src.job;
    record.ulLevel = src.level;
    record.ulSex = src.sex;
    record.bRecommendEquip = src.recommendEquip;
    record.iRarelity = src.rarity;
    record.ulNpcShopBuy = src.npcShopBuy;
    record.avatarItemID = src.avatarItemID;
    record.avatarItemKind = GmClProto::e_GmClAvatarItemKind(static_cast<int>(src.avatarItemKind));
    record.base_status = src.baseStatus.toProtocol();
}

GmClProto::t_ItemInfoOne toItemInfo(const ItemOne& item)
{
    GmClProto::t_ItemInfoOne record;
    // Without a master record these fields keep the wire record's defaults, and the item's own
    // fields below are still filled.
    if (item.src) {
        fillFromSrc(*item.src, record);
    }
    record.uid = toProtocolItemUID(item.getItemUID());
    record.ulStack = item.getStackCount();
    record.iPrefix = item.getLevel();
    record.exp = item.getExp();
    record.total_exp = item.getAbsoluteExp();
    record.required_exp_to_level = item.getNextLevelRequiredExp();
    record.level_cap = item.getLevelCap();
    record.level_cap_step = item.getLevelCapStep();
    record.item_exp_to_earn_when_fused = item.getGrowMaterialExp();
    record.iLastupdate = item.getLastUpdate();
    record.fusable_group = item.getFusionGroupID();
    record.skills = toPrefixSkills(item.getSkills());
    record.core_info = toCoreInfo(item.coreInfo);
    record.arrCoreDetail = toCoreDetails(item.getCoreDetails());
    return record;
}

} // namespace

FusionEstimation::FusionEstimation(const GmClProto::fusion_estimation& record)
    : m_pItem(std::make_shared<ItemOne>(item::NetworkClient::toItemOne(record.item))), m_isCap(record.is_cap)
{
    // Names are kept on this side, though toProtocol sends them back empty.
    for (const GmClProto::skill& skill : record.affected_skills.get()) {
        m_affectedSkills.push_back(
            Skill{skill.id, skill.level, std::string(skill.name.data(), skill.name.size())});
    }
}

GmClProto::fusion_estimation FusionEstimation::toProtocol() const
{
    GmClProto::fusion_estimation record;
    // The constructor makes the item, so the pointer is null only in an object that was moved
    // from; the record's item then stays at its defaults.
    if (m_pItem) {
        record.item = toItemInfo(*m_pItem);
    }
    for (const Skill& skill : m_affectedSkills) {
        record.affected_skills.add(GmClProto::skill(skill.id, "", skill.level));
    }
    record.is_cap = m_isCap;
    return record;
}

} // namespace jqv
