#pragma once

#include "item/status/JobAbilityStatusEnhancement.h"
#include "network/port/FeaturePorts.h"

#include <cstdint>

namespace jqv {

// The job abilities' enhancement of an item, built above the item model. Until the jobs are wired
// no ability applies: the enhancement is neutral.
class JobAbilityStatusPort {
public:
    static constexpr const char* kName = "JobAbilityStatusPort";

    virtual ~JobAbilityStatusPort() = default;

    virtual common::gmcl::JobAbilityStatusEnhancement calcItemStatusEnhancement(std::uint64_t cuid, int jobID,
                                                                                std::uint32_t category)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
    // What the character's job abilities give the character itself in that job.
    virtual common::gmcl::JobAbilityStatusEnhancement calcCharacterStatusEnhancement(std::uint64_t cuid,
                                                                                     int jobID)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
};

} // namespace jqv
