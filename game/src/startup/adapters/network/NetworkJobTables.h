#pragma once

#include "network/port/JobPort.h"

namespace jqv {

// The session's job messages: the job table goes to the job dictionary, the job ability status
// procedures to the job ability status table.
class NetworkJobTables final : public JobPort {
public:
    void receiveTable(const GmClProto::t_arrJobChangeInfo& table) override;
    void receiveInfo(const GmClProto::t_CUID& cuid, int job,
                     const GmClProto::t_arrJobAbilityItemStatusEnhancement& items,
                     const GmClProto::t_JobAbilityStatusEnhancement& character) override;
    void receiveDevideSendInfo(const GmClProto::t_CUID& cuid,
                               const GmClProto::e_JobAbilityStatusInfoDevideSendParam& param) override;
};

} // namespace jqv
