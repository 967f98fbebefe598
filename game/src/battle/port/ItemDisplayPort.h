#pragma once

#include "item/SkillOne.h"
#include "network/port/FeaturePorts.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace jqv {

// How the battle shows items, from the item and equipment screens built later. Equipment icons and
// their `EquipmentIconInfo` come through the quest screens' `EquipmentViewPort`, which already
// offers them. Without the item screens no skill detail ever arrives (no element icon), the skill
// detail window does not open and a drop has no animation.
class ItemDisplayPort {
public:
    static constexpr const char* kName = "ItemDisplayPort";
    // The upper part of a dropped item's id that marks a sixth-sense coin.
    static constexpr std::uint32_t kSixthSenseCoinUpper = 100;

    using SkillElementCallback = std::function<void(int element)>;

    virtual ~ItemDisplayPort() = default;

    // The upper part of a dropped item's id.
    static constexpr std::uint32_t genLotItemResourcePathIDUpper(std::uint32_t id)
    {
        return id / 1000000 % 1000;
    }

    // Asks for a skill's element; the callback runs once, when the skill's detail is known.
    virtual void requestSkillElement(std::uint32_t /*skillId*/, const void* /*pOwner*/,
                                     const SkillElementCallback& /*callback*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The owner's requests are forgotten: a later answer calls nothing.
    virtual void cancelSkillElementRequests(const void* /*pOwner*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The skill detail pop-up over the bout for the skills of one item, in order; closing it closes it.
    virtual void openSkillDetailWindow(const std::vector<SkillOne>& /*skills*/)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The drop animation of a dropped item; empty when there is none.
    virtual std::string createLotItemResourcePathDrop(int /*number*/, std::uint32_t /*id*/) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
};

} // namespace jqv
