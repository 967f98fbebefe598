#pragma once

#include "platform_hud/sns/port/RewardIconPort.h"

namespace jqv {

// The invitation rewards' item icons: the equipment icon, and the sixth sense's reward icon.
class PlatformHudRewardIcons final : public sns::RewardIconPort {
public:
    gui::Component* createEquipmentRewardIcon(const sns::EquipmentRewardIconInfo& info) override;
    gui::Component* createSixthSenseRewardIcon(int iconID) override;
};

} // namespace jqv
