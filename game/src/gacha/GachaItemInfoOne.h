/*
 * Holds a gacha item's description in game types, without needing the item itself to exist. The
 * constructor converts the wire record once, and the object offers no setters after that. The
 * static createItemOne functions go one step further and produce an ItemOne for code that works
 * with real items.
 */
#pragma once

#include "base/utility/MultiID.h"
#include "item/SkillOne.h"
#include "item/status/BasicStatus.h"
#include "item/status/BasicStatusRatio.h"
#include "item/status/PassiveSkillStatusEnhancement.h"
#include "quest/port/ItemElementType.h"

#include "protocol/common/t_GmBasicStatusRatio.h"
#include "protocol/shop_gift_avatar/t_GachaItemInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

// Only named in a shared pointer here, so the full type is not needed by includers.
class ItemOne;

// One pickup item or drawn prize as a gacha record describes it.
class GachaItemInfoOne {
public:
    explicit GachaItemInfoOne(const GmClProto::t_GachaItemInfo& info);
    virtual ~GachaItemInfoOne() = default;

    virtual MultiID getItemID() const { return m_itemID; }
    virtual std::int32_t getIconID() const { return m_iconID; }
    virtual std::int32_t getRarity() const { return m_rarity; }
    virtual ItemElementType getElement() const { return m_element; }
    virtual std::uint32_t getCategoryId() const { return m_categoryID; }
    virtual std::int32_t getStackCount() const { return m_stackCount; }
    // Returns a copy, unlike the status and skill getters, whose references are valid only while
    // this object lives.
    virtual std::string getItemName() const { return m_itemName; }
    virtual std::uint32_t getLevel() const { return m_level; }
    virtual std::uint32_t getLevelCap() const { return m_levelCap; }
    virtual const common::gmcl::BasicStatus& getStatus() const { return m_status; }
    // Part of what createItemOne copies into the item, next to the basic status.
    virtual const common::gmcl::PassiveSkillStatusEnhancement& getPassiveSkillStatusEnhancement() const
    {
        return m_passiveSkillStatusEnhancement;
    }
    virtual const std::vector<SkillOne>& getSkills() const { return m_skills; }

    // A prize that is not in the player's boxes, made from its description: its UID is the zero pair.
    static std::shared_ptr<ItemOne> createItemOne(const GachaItemInfoOne& info);
    // Shortcut from the wire record: it builds a temporary description and passes it to the
    // overload above, so both give the same item.
    static std::shared_ptr<ItemOne> createItemOne(const GmClProto::t_GachaItemInfo& info);

private:
    // Assigns every member below, so the initial values do not outlast construction.
    void apply(const GmClProto::t_GachaItemInfo& info);

    MultiID m_itemID;
    std::int32_t m_iconID = 0;
    std::int32_t m_rarity = 0;
    ItemElementType m_element = ItemElementType::kNeutral;
    std::uint32_t m_categoryID = 0;
    std::int32_t m_stackCount = 0;
    std::string m_itemName;
    std::uint32_t m_level = 0;
    std::uint32_t m_levelCap = 0;
    common::gmcl::BasicStatus m_status;
    common::gmcl::PassiveSkillStatusEnhancement m_passiveSkillStatusEnhancement;
    std::vector<SkillOne> m_skills;
};

// A free function that overwrites out with the converted ratio; createItemOne uses it for the
// passive enhancement.
void copyCommonStatusRatioToGmClStatusRatio(const common::gmcl::BasicStatusRatio& ratio,
                                            GmClProto::t_GmBasicStatusRatio& out);

} // namespace jqv
