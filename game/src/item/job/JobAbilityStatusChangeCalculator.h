#pragma once

#include "item/category/ID.h"
#include "item/status/JobAbilityStatusEnhancement.h"

#include <cstdint>

namespace jqv {

// The enhancements the job ability status table gives a character, or an item category, in a job.
class JobAbilityStatusChangeCalculator {
public:
    static common::gmcl::JobAbilityStatusEnhancement
    calcCharacterStatusEnhancement(const std::uint64_t& character, int job);
    // The job's entry and the character entry.
    static common::gmcl::JobAbilityStatusEnhancement
    calcItemStatusEnhancement(const std::uint64_t& character, int job, item::category::ID category);
    // The job's entry alone.
    static common::gmcl::JobAbilityStatusEnhancement
    calcItemStatusByJobAbilityEnhancement(const std::uint64_t& character, int job,
                                          item::category::ID category);
};

} // namespace jqv
