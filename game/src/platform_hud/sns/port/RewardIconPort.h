#pragma once

#include "network/port/FeaturePorts.h"
#include "quest/port/ItemModelPort.h"

namespace jqv {

namespace gui {
class Component;
}

namespace sns {

// The item of an invitation reward as the equipment icon draws it.
struct EquipmentRewardIconInfo {
    int sex = 0;
    int iconID = 0;
    int categoryID = 0;
    ItemElementType elementType = ItemElementType::kNeutral;
    int rarity = 0;
};

// The pictures of the rewards that are items: the equipment icon and the sixth-sense reward icon,
// drawn by the equipment screens and the sixth sense, which build above the HUD. Each answers a new
// component, centred (anchor point 0.5, 0.5), that does not react to touches; null when it cannot
// be made, and the reward then shows its plain gift picture. Without them both answer null.
class RewardIconPort {
public:
    static constexpr const char* kName = "RewardIconPort";

    virtual ~RewardIconPort() = default;

    // The equipment icon set up with no level, cost, flags, cores or skills, unlocked.
    virtual gui::Component* createEquipmentRewardIcon(const EquipmentRewardIconInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    virtual gui::Component* createSixthSenseRewardIcon(int)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
};

} // namespace sns
} // namespace jqv
