#pragma once

#include "base/utility/MultiID.h"

#include <string>

namespace jqv {

// A debuff an item protects against.
struct SpecificAntiBuff {
    MultiID id;
    std::string name;
};

} // namespace jqv
