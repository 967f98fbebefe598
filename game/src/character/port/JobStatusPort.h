#pragma once

#include "character/port/SixthSenseJobAbilityStatusEnhancement.h"
#include "network/port/FeaturePorts.h"

#include "protocol/common.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace jqv {

// The job tables the own status is calculated from. Until the jobs are wired there is no job record,
// so a calculation keeps the last total.
class JobStatusPort {
public:
    static constexpr const char* kName = "JobStatusPort";

    virtual ~JobStatusPort() = default;

    // The job's base status with the character's job-ability enhancement and the sixth sense's; empty
    // when the job has no record.
    virtual std::optional<GmClProto::t_GmBasicStatus>
    calcCharacterStatus(std::uint64_t cuid, int jobID,
                        const SixthSenseJobAbilityStatusEnhancement& sixthSense)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::nullopt;
    }
    // `onChange` runs when the job table is replaced or a job-ability status arrives outside a divided
    // receive, and once at the end of a divided receive.
    virtual void watchJobTables(const std::function<void()>& onChange)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void unwatchJobTables() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
