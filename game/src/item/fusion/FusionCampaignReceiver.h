#pragma once

#include "network/port/FusionPort.h"

namespace jqv {

// The network session's fusion port: a campaign notice replaces the coefficients of
// `FusionBonusParam`. The lot-core answer keeps the port's default until the option attach exists.
class FusionCampaignReceiver : public FusionPort {
public:
    void receiveFusionCampaignBonus(const GmClProto::grow_coef& grow, const GmClProto::extend_coef& extend,
                                    const GmClProto::evolve_coef& evolve,
                                    const GmClProto::derive_coef& derive,
                                    unsigned gemsRequiredToLotcore) override;
};

} // namespace jqv
