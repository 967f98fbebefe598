#pragma once

#include "network/port/CommunityPort.h"

namespace jqv {

// The network session's community procedures, handed to the party manager, the black list manager
// and the location controller.
class CommunityReceiver final : public CommunityPort {
public:
    void receivePartySyncInfo(const GmClProto::t_GmPartySyncInfo& partySyncInfo) override;
    void C_GMCL_INVITE_TO_PARTY_Response(unsigned requestId, const GmClProto::dialog_result& status) override;
    void C_GMCL_APPLY_TO_PARTY_Response(unsigned requestId, const GmClProto::dialog_result& status) override;
    void recvGmClBlackListHave(const GmClProto::t_BlackList& blackList) override;
    void recvGmClBlackListAppend(int result, const GmClProto::t_Black& black) override;
    void recvGmClBlackListDelete(int result, const GmClProto::t_CUID& cuid) override;
    void receiveSubmitCharLocation(GpsSubmitCharLocation_Response* pAnswer) override;
    void receiveSearchLocationBonus(GpsSearchLocationBonus_Response* pAnswer) override;
};

} // namespace jqv
