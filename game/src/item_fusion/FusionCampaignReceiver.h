#pragma once

#include "network/port/FusionPort.h"

namespace jqv {

// The network session's fusion port: a campaign notice replaces the coefficients of
// `FusionBonusParam`, and the lot-core answer goes to the option attach exchange.
class FusionCampaignReceiver : public FusionPort {
public:
    void recv(LotCore_Response* response) override;
    void receiveFusionCampaignBonus(const GmClProto::grow_coef& grow, const GmClProto::extend_coef& extend,
                                    const GmClProto::evolve_coef& evolve,
                                    const GmClProto::derive_coef& derive,
                                    unsigned gemsRequiredToLotcore) override;
};

} // namespace jqv
