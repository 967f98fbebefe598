#pragma once

#include "base/utility/MultiID.h"

#include <string>

namespace jqv {

// One ability of the job ability master list.
class JobAbilitySrcOne {
public:
    JobAbilitySrcOne() = default;
    // Movable despite the virtual destructor: a sorted list shifts its entries on every insert.
    JobAbilitySrcOne(const JobAbilitySrcOne&) = default;
    JobAbilitySrcOne(JobAbilitySrcOne&&) noexcept = default;
    JobAbilitySrcOne& operator=(const JobAbilitySrcOne&) = default;
    JobAbilitySrcOne& operator=(JobAbilitySrcOne&&) noexcept = default;
    virtual ~JobAbilitySrcOne() = default;

    MultiID abilityID;
    int job = -1;
    std::string typeName;
    std::string name;
    // The job level at which the ability counts as reached.
    int level = 0;
};

} // namespace jqv
