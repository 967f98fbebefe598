#pragma once

#include "system/utility/MultiID.h"

#include <string>

namespace jqv {

// One ability of the job ability master list.
class JobAbilitySrcOne {
public:
    virtual ~JobAbilitySrcOne() = default;

    MultiID abilityID;
    int job = -1;
    std::string typeName;
    std::string name;
    // The job level at which the ability counts as reached.
    int level = 0;
};

} // namespace jqv
