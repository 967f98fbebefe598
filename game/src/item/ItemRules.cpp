/*
 * Decides whether an item is fully grown or may be deposited, and copies UID lists between the
 * protocol and the game. The overloads for owned and working items just unpack their fields into
 * the one that holds the rule, so a rule changes in one place. The copies replace the target's
 * content and keep the source's order.
 */
#include "item/ItemRules.h"

#include "item/ShallowItemInfo.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"

#include <algorithm>

namespace jqv::item {

bool isAccomplishedItem(int level, int levelCap, int rarity, category::ID category,
                        const std::vector<SkillOne>& skills)
{
    if (level != levelCap || rarity <= 3 || skills.empty()) {
        return false;
    }
    const category::CategoryInfo& info = category::CategoryTable::findCategory(category);
    if (info.getID() == 0 || category::filter::FusionMaterialGrow(info) ||
        category::filter::FusionMaterialSkillGrow(info) || category::filter::FusionMaterialExtend(info)) {
        return false;
    }
    return std::all_of(skills.begin(), skills.end(), [](const SkillOne& skill) {
        // Skill id 0 counts as finished. Levels 5 of 5 beside an id 0 pass, 4 of 5 does not.
        return skill.skillID.getValue() == 0 || skill.level >= skill.maxLevel;
    });
}

bool isAccomplishedItem(const ItemOne& item)
{
    // An item without src is judged as category 0.
    return isAccomplishedItem(item.getLevel(), static_cast<int>(item.getLevelCap()), item.getRarity(),
                              item.src ? item.src->category : 0, item.getSkills());
}

bool isAccomplishedItem(const ShallowItemInfo& info)
{
    return isAccomplishedItem(info.level, info.levelCap, info.rarity, info.category, info.skills);
}

bool isDepositableItem(int level, int levelCap, int rarity, category::ID category,
                       const std::vector<SkillOne>& skills)
{
    // Rarity 2 and 3 pass at any level, because isAccomplishedItem needs at least 4.
    return rarity >= 2 && !isAccomplishedItem(level, levelCap, rarity, category, skills);
}

bool isDepositableItem(const ItemOne& item)
{
    return isDepositableItem(item.getLevel(), static_cast<int>(item.getLevelCap()), item.getRarity(),
                             item.src ? item.src->category : 0, item.getSkills());
}

bool isDepositableItem(const ShallowItemInfo& info)
{
    return isDepositableItem(info.level, info.levelCap, info.rarity, info.category, info.skills);
}

void copyUID(const GmClProto::fav_items& from, std::vector<uidItemUID>& to)
{
    to.clear();
    for (const GmClProto::t_ItemUID& uid : from.get()) {
        to.push_back(toItemUID(uid));
    }
}

void copyUID(const std::vector<uidItemUID>& from, GmClProto::fav_items& to, const UIDPredicate& predicate)
{
    to.get().clear();
    for (const uidItemUID& uid : from) {
        // An empty predicate accepts every UID; calling it would throw.
        if (!predicate || predicate(uid)) {
            to.add(toProtocolItemUID(uid));
        }
    }
}

void copyUID(const std::vector<std::shared_ptr<ShallowItemInfo>>& from, std::vector<uidItemUID>& to,
             const InfoPredicate& predicate)
{
    to.clear();
    for (const auto& pInfo : from) {
        // Null entries are skipped before the predicate sees them, so the result can be shorter
        // than the source.
        if (pInfo && (!predicate || predicate(pInfo))) {
            to.push_back(pInfo->uid);
        }
    }
}

std::vector<std::shared_ptr<ItemOne>>
toItemOneArray(const std::vector<std::shared_ptr<ShallowItemInfo>>& infos)
{
    std::vector<std::shared_ptr<ItemOne>> items;
    items.reserve(infos.size());
    for (const auto& pInfo : infos) {
        // A null keeps its place, so index i of the result still belongs to index i of infos.
        items.push_back(pInfo ? pInfo->getItemOne() : nullptr);
    }
    return items;
}

} // namespace jqv::item
