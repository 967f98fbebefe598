#pragma once

#include "base/port/FeaturePorts.h"

#include <string>

namespace jqv {

// The job dictionary of the equipment's job screens, built above the battle. Without it no job is
// known, so the own-status caption shows the level without a job name.
class JobNamesPort {
public:
    static constexpr const char* kName = "JobNamesPort";

    virtual ~JobNamesPort() = default;

    // True with the job's name in `name`, false for a job the dictionary lacks.
    virtual bool findJobName(int /*jobId*/, std::string& /*name*/) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
};

} // namespace jqv
