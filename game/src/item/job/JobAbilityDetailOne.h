#pragma once

#include "item/job/JobAbilitySrcOne.h"

#include <string>

namespace jqv {

// One ability of a job with its explanation, from the job web API's detail answer.
class JobAbilityDetailOne {
public:
    virtual ~JobAbilityDetailOne() = default;

    JobAbilitySrcOne src;
    std::string explain;
    MultiID typeIconID;
    bool inBattle = false;
};

} // namespace jqv
