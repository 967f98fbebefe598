#pragma once

#include "item/port/JobAbilityStatusPort.h"

namespace jqv {

// The item model's job ability enhancements, from the job ability status table.
class ItemJobAbilityStatus final : public JobAbilityStatusPort {
public:
    common::gmcl::JobAbilityStatusEnhancement calcItemStatusEnhancement(std::uint64_t cuid, int jobID,
                                                                        std::uint32_t category) override;
    common::gmcl::JobAbilityStatusEnhancement calcCharacterStatusEnhancement(std::uint64_t cuid,
                                                                             int jobID) override;
};

} // namespace jqv
