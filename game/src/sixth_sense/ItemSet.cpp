/*
 * Turns the server's status records into items and keeps them in a vector sorted by id, so that
 * lookups can use a binary search. visit() replaces the whole content, converting each record with
 * toItem(), and find() relies on the order it leaves. A level change raises the refresh-needed
 * flag and visit() clears it, which tells callers when the items may no longer match the level.
 */
#include "sixth_sense/ItemSet.h"

#include "item/NetworkClient.h"

#include "protocol/item_fusion_garage/sixth_sense_status_list.h"

#include <algorithm>

namespace jqv::sixth_sense {
namespace {

std::vector<SkillInfo> toSkillInfos(const GmClProto::sixth_sense_skills_t& skills)
{
    std::vector<SkillInfo> infos;
    infos.reserve(skills.get().size());
    for (const auto& entry : skills.get()) {
        // The braces fill SkillInfo by position, so these values must keep the order in which it
        // takes them.
        infos.push_back({item::NetworkClient::toSkillOne(entry.skill), entry.avaliable_count,
                         entry.reloading_time_ratio, entry.multiplication_count, entry.required_ep_ratio});
    }
    return infos;
}

// Each slot skill marks itself and the first skills-list entry of the same skill id.
void markSlotKind(std::vector<SkillInfo>& slotSkills, std::vector<SkillInfo>& skills, SkillSlotKind kind)
{
    for (SkillInfo& slotSkill : slotSkills) {
        slotSkill.skill.slotKind = kind;
        const auto match = std::find_if(skills.begin(), skills.end(), [&](const SkillInfo& info) {
            return info.skill.skillID.getValue() == slotSkill.skill.skillID.getValue();
        });
        if (match != skills.end()) {
            match->skill.slotKind = kind;
        }
    }
}

Item toItem(const GmClProto::sixth_sense_status_t& record)
{
    Item item;
    item.id = MultiID(static_cast<std::uint32_t>(record.id));
    item.name = record.strName.c_str();
    item.iconId = record.iIconID;
    item.category = record.iCategory;
    item.element = static_cast<Element>(item::NetworkClient::toElementType(record.element));
    item.rarity = record.iRarelity;
    item.baseStatus = common::gmcl::BasicStatus(record.base_status);
    item.status = common::gmcl::BasicStatus(record.status);
    item.passiveAdditionalStatus =
        common::gmcl::BasicStatus(record.passive_status_enhancement.additionalStatus);
    item.passiveStatusRatio = common::gmcl::BasicStatusRatio(record.passive_status_enhancement.statusRatio);
    item.passiveTransformStatus =
        common::gmcl::BasicStatus(record.passive_status_enhancement.transformStatus);
    item.skills = toSkillInfos(record.skills);
    item.nativeSkills = toSkillInfos(record.native_skills);
    item.distributableSkills = toSkillInfos(record.distributable_skills);
    // The order matters for a skill id found in both slot lists: the second call overwrites the
    // first, so its entry in the skills list ends as kDistributable.
    markSlotKind(item.nativeSkills, item.skills, SkillSlotKind::kNative);
    markSlotKind(item.distributableSkills, item.skills, SkillSlotKind::kDistributable);
    return item;
}

// Compares an entry with a bare id, so a search needs no Item to be built.
bool idLess(const std::pair<MultiID, Item>& entry, std::uint32_t id)
{
    return entry.first.getValue() < id;
}

} // namespace

void ItemSet::setLevel(const Level& level)
{
    if (level != m_level) {
        m_level = level;
        m_refreshNeeded = true;
    }
}

void ItemSet::setTimes(std::uint64_t createdTime, std::uint64_t lastUpdatedTime)
{
    m_createdTime = createdTime;
    m_lastUpdatedTime = lastUpdatedTime;
}

std::optional<std::reference_wrapper<const Item>> ItemSet::find(const MultiID& itemId) const
{
    const auto at = std::lower_bound(m_items.begin(), m_items.end(), itemId.getValue(), idLess);
    // lower_bound gives the first id not below the wanted one, so a hit still has to be checked:
    // among 3 and 7, a search for 5 stops at 7.
    if (at == m_items.end() || at->first.getValue() != itemId.getValue()) {
        return std::nullopt;
    }
    // The reference lasts until the next visit(), which clears the vector it points into.
    return std::cref(at->second);
}

void ItemSet::visit(const GmClProto::sixth_sense_status_list& list)
{
    m_items.clear();
    m_items.reserve(list.get().size());
    for (const auto& record : list.get()) {
        Item item = toItem(record);
        const std::uint32_t id = item.id.getValue();
        const auto at = std::lower_bound(m_items.begin(), m_items.end(), id, idLess);
        // Records with ids 7, 3 and 7 leave 3 and 7; the second 7 finds its place taken and is
        // dropped.
        if (at == m_items.end() || at->first.getValue() != id) {
            m_items.emplace(at, item.id, std::move(item));
        }
    }
    m_refreshNeeded = false;
}

} // namespace jqv::sixth_sense
