#pragma once

#include "base/utility/MultiID.h"

#include <cstdint>
#include <string>

namespace jqv {

// A skill an option core gives.
struct CoreSkill {
    std::string name;
    MultiID skillID;
    std::int32_t level = 0;
};

} // namespace jqv
