#pragma once

#include "base/utility/MultiID.h"

#include <cstdint>
#include <string>

namespace jqv {

// One option core attached to an item.
struct CoreDetail {
    MultiID id;
    std::string name;
    std::int32_t rarity = 0;
    std::int32_t category = 0;
    float statusBonus = 0.0F;
    float auxBonus = 0.0F;
};

} // namespace jqv
