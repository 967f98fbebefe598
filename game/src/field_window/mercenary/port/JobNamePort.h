#pragma once

#include "base/port/FeaturePorts.h"

#include <string>

namespace jqv {

// The jobs' names, from the job dictionary. Without it no job is known, so a row keeps its layout's
// text.
class JobNamePort {
public:
    static constexpr const char* kName = "JobNamePort";

    virtual ~JobNamePort() = default;

    // False when the job is unknown.
    virtual bool findJobName(int jobID, std::string& name) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
};

} // namespace jqv
