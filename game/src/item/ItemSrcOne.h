#pragma once

#include "base/utility/MultiID.h"
#include "item/PotentialPower.h"
#include "item/SkillSlotKind.h"
#include "item/status/BasicStatus.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace jqv {

// What all items of one kind share: names, rarity, category, element, restrictions, base status.
class ItemSrcOne {
public:
    enum class AvatarItemKind : int { kNone = 0, kNormal = 1, kForm = 2 };

    ItemSrcOne() = default;
    ItemSrcOne(const ItemSrcOne& other) = default;
    ItemSrcOne& operator=(const ItemSrcOne& other) = default;
    virtual ~ItemSrcOne() = default;

    MultiID id;
    std::int32_t iconID = 0;
    std::int32_t avatarItemID = 0;
    std::string name;
    std::string kana;
    std::string caption;
    std::int32_t rarity = 0;
    // The rarity table's sort priority, or the rarity itself when the table lacks it.
    std::int32_t raritySortPriority = 0;
    std::uint32_t maxStack = 1;
    // 0 is the invalid category.
    std::uint32_t category = 0;
    // The client element numbering (ItemElementType): 0 neutral, 1 dark, 2 light, 3 earth, 4 fire,
    // 5 water, 6 wind, 7 all.
    std::int32_t element = 0;
    std::uint32_t npcShopBuy = 0;
    // (coin id, count) pairs received when the item is sold.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sixthSenseCoinsWhenSold;
    std::uint32_t job = 0;
    std::uint32_t level = 0;
    std::uint32_t equipRegion = 0;
    std::uint32_t cost = 0;
    bool recommendEquip = false;
    bool availableForPvp = false;
    common::gmcl::BasicStatus baseStatus;
    std::uint32_t sex = 0;
    AvatarItemKind avatarItemKind = AvatarItemKind::kNone;
    std::vector<PotentialPower> potentialPowerTable;
    std::vector<std::uint32_t> fusionTargetCategoryRestrictions;
    std::vector<SkillSlotKind> skillMaterialTargetRestrictions;
    std::uint32_t skillMaterialLevelRestriction = 0;
    float skillMaterialLevelingRatio = 0.0F;
    std::uint32_t extendStepRestriction = 0;
    std::uint32_t skillMaterialRarityRestriction = 0;
};

} // namespace jqv
