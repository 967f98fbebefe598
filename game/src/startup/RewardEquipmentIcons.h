#pragma once

#include "hud/sns/port/RewardIconPort.h"

namespace jqv {

// The invitation rewards' equipment icons, drawn by the equipment icon; the sixth-sense row keeps its
// default until the sixth sense is wired.
class RewardEquipmentIcons final : public sns::RewardIconPort {
public:
    gui::Component* createEquipmentRewardIcon(const sns::EquipmentRewardIconInfo& info) override;
};

} // namespace jqv
