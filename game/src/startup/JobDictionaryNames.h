#pragma once

#include "battle/port/JobNamesPort.h"

namespace jqv {

// The battle's job names, read from the job dictionary.
class BattleJobNames final : public JobNamesPort {
public:
    bool findJobName(int jobId, std::string& name) const override;
};

} // namespace jqv
