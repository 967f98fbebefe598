#pragma once

#include "battle/port/JobNamesPort.h"
#include "field_window/mercenary/port/JobNamePort.h"

namespace jqv {

// The jobs' names for the battle's plates and the mercenary list, read from the job dictionary.
class BattleJobDictionaryNames final : public JobNamesPort, public JobNamePort {
public:
    bool findJobName(int jobId, std::string& name) const override;
};

} // namespace jqv
