#pragma once

#include "item/ItemOne.h"
#include "item/ItemUID.h"
#include "item/SkillOne.h"
#include "item/category/ID.h"

#include "protocol/battle_quest/fav_items.h"

#include <functional>
#include <memory>
#include <vector>

namespace jqv {
class ShallowItemInfo;
}

namespace jqv::item {

// true for a fully grown item: at its level cap, rarity above 3, with skills all at their maximum, of a
// known category that is no fusion material; false otherwise.
bool isAccomplishedItem(int level, int levelCap, int rarity, category::ID category,
                        const std::vector<SkillOne>& skills);
bool isAccomplishedItem(const ItemOne& item);
bool isAccomplishedItem(const ShallowItemInfo& info);
// true when the item may go to the garage: rarity 2 or more and not accomplished; false otherwise.
bool isDepositableItem(int level, int levelCap, int rarity, category::ID category,
                       const std::vector<SkillOne>& skills);
bool isDepositableItem(const ItemOne& item);
bool isDepositableItem(const ShallowItemInfo& info);

using UIDPredicate = std::function<bool(const uidItemUID&)>;
using InfoPredicate = std::function<bool(const std::shared_ptr<ShallowItemInfo>&)>;

void copyUID(const GmClProto::fav_items& from, std::vector<uidItemUID>& to);
void copyUID(const std::vector<uidItemUID>& from, GmClProto::fav_items& to, const UIDPredicate& predicate);
void copyUID(const std::vector<std::shared_ptr<ShallowItemInfo>>& from, std::vector<uidItemUID>& to,
             const InfoPredicate& predicate);
// The owned item of each working item, null for a null entry or one its box no longer holds.
std::vector<std::shared_ptr<ItemOne>>
toItemOneArray(const std::vector<std::shared_ptr<ShallowItemInfo>>& infos);

} // namespace jqv::item
