#pragma once

#include "battle/port/ItemDisplayPort.h"

namespace jqv {

// The item model's side of how the battle shows items: the drop animation's path. Skill details
// and their window come with the item detail screens and keep the port's defaults until then.
class BattleItemDisplay : public ItemDisplayPort {
public:
    std::string createLotItemResourcePathDrop(int number, std::uint32_t id) const override;
};

} // namespace jqv
