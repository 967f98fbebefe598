/*
 * Converts a gacha item description from its wire record into game types, and on request builds a
 * full ItemOne from it. Building goes back through a wire record, t_ItemInfoOne, so that
 * NetworkClient::toItemOne does the final conversion. A field added to the description must
 * therefore be handled in both directions: read in apply and written in createItemOne.
 */
#include "gacha/GachaItemInfoOne.h"

#include "item/ItemOne.h"
#include "item/NetworkClient.h"

#include "protocol/common/t_ItemInfoOne.h"
#include "protocol/common/t_PrefixSkillOne.h"

namespace jqv {

GachaItemInfoOne::GachaItemInfoOne(const GmClProto::t_GachaItemInfo& info)
{
    apply(info);
}

void GachaItemInfoOne::apply(const GmClProto::t_GachaItemInfo& info)
{
    // The wire id is signed and MultiID takes it unsigned; createItemOne casts it back, so an id
    // such as 1001 returns unchanged.
    m_itemID = MultiID(static_cast<std::uint32_t>(info.iItemId));
    m_iconID = info.iItemIconId;
    m_rarity = info.iRarelity;
    // Converted to the game's element type here and turned back with toProtocol when an item is
    // built.
    m_element = item::NetworkClient::toElementType(info.eElement);
    m_categoryID = static_cast<std::uint32_t>(info.iCategory);
    m_stackCount = info.iStackNum;
    m_itemName = info.strItemName;
    m_level = info.ulLevel;
    m_levelCap = info.ulLevelCap;
    m_status = common::gmcl::BasicStatus(info.tStatus);
    m_passiveSkillStatusEnhancement =
        common::gmcl::PassiveSkillStatusEnhancement(info.tPassiveStatusEnhancement);
    m_skills = item::NetworkClient::toSkillArray(info.arrSkills);
}

std::shared_ptr<ItemOne> GachaItemInfoOne::createItemOne(const GachaItemInfoOne& info)
{
    // Fields not assigned below keep the record's own defaults.
    GmClProto::t_ItemInfoOne record;
    record.id = static_cast<int>(info.getItemID().getValue());
    record.iIconID = info.getIconID();
    record.iRarelity = info.getRarity();
    record.element = item::NetworkClient::toProtocol(info.getElement());
    record.iCategory = static_cast<int>(info.getCategoryId());
    record.ulStack = static_cast<unsigned>(info.getStackCount());
    record.strName = info.getItemName();
    record.ulLevel = info.getLevel();
    record.level_cap = info.getLevelCap();
    record.status = info.getStatus().toProtocol();
    const common::gmcl::PassiveSkillStatusEnhancement& enhancement = info.getPassiveSkillStatusEnhancement();
    record.passive_status_enhancement.additionalStatus = enhancement.additionalStatus.toProtocol();
    record.passive_status_enhancement.transformStatus = enhancement.transformStatus.toProtocol();
    // The ratio goes through the helper, while the two statuses beside it are converted directly.
    copyCommonStatusRatioToGmClStatusRatio(enhancement.statusRatio,
                                           record.passive_status_enhancement.statusRatio);
    // One wire skill per stored skill, in the same order.
    for (const SkillOne& skill : info.getSkills()) {
        GmClProto::t_PrefixSkillOne one;
        one.strName = skill.name;
        one.skill_id = skill.skillID.getValue();
        one.level = static_cast<unsigned>(skill.level);
        // The maximum level and, below, the recast time are written as 0 rather than read from the
        // skill, so do not take them from an item built here as real values.
        one.max_level = 0;
        one.skill_type = skill.skillType;
        one.effect_show_kind = skill.effectShowKind;
        one.recast_time = 0;
        record.native_skills.add(one);
    }
    return std::make_shared<ItemOne>(item::NetworkClient::toItemOne(record));
}

std::shared_ptr<ItemOne> GachaItemInfoOne::createItemOne(const GmClProto::t_GachaItemInfo& info)
{
    // The temporary description lives until the call returns, and the new item is a separate
    // object that the caller shares.
    return createItemOne(GachaItemInfoOne(info));
}

// Replaces the whole of out; nothing it held before is merged in.
void copyCommonStatusRatioToGmClStatusRatio(const common::gmcl::BasicStatusRatio& ratio,
                                            GmClProto::t_GmBasicStatusRatio& out)
{
    out = ratio.toProtocol();
}

} // namespace jqv
