#pragma once

#include "item/job/JobAbilitySrcOne.h"

#include <string>

namespace jqv {

// One ability of a job with its explanation, from the job web API's detail answer.
class JobAbilityDetailOne {
public:
    JobAbilityDetailOne() = default;
    // Movable despite the virtual destructor: a sorted list shifts its entries on every insert.
    JobAbilityDetailOne(const JobAbilityDetailOne&) = default;
    JobAbilityDetailOne(JobAbilityDetailOne&&) noexcept = default;
    JobAbilityDetailOne& operator=(const JobAbilityDetailOne&) = default;
    JobAbilityDetailOne& operator=(JobAbilityDetailOne&&) noexcept = default;
    virtual ~JobAbilityDetailOne() = default;

    JobAbilitySrcOne src;
    std::string explain;
    MultiID typeIconID;
    bool inBattle = false;
};

} // namespace jqv
