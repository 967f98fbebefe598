#pragma once

#include "network/port/JobPort.h"

namespace jqv {

// The session's job messages: the job table goes to the job dictionary.
class JobTableReceiver final : public JobPort {
public:
    void receiveTable(const GmClProto::t_arrJobChangeInfo& table) override;
};

} // namespace jqv
