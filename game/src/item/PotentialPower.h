#pragma once

#include "base/utility/MultiID.h"

#include <cstdint>

namespace jqv {

// The item level at which an option slot opens.
struct PotentialPower {
    std::uint32_t level = 0;
    MultiID itemID;
};

} // namespace jqv
