#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class derive_coef;
class evolve_coef;
class extend_coef;
class grow_coef;
} // namespace GmClProto

namespace jqv {

class LotCore_Response;

// Fusion: the option-attach window's lot-core answer and the campaign coefficients.
class FusionPort {
public:
    static constexpr const char* kName = "FusionPort";

    virtual ~FusionPort() = default;

    virtual void recv(LotCore_Response*) { FeaturePorts::logNotWired(kName, __func__); }
    // Replaces all four coefficient sets, tables included, and the gem count of a lot core.
    virtual void receiveFusionCampaignBonus(const GmClProto::grow_coef&, const GmClProto::extend_coef&,
                                            const GmClProto::evolve_coef&, const GmClProto::derive_coef&,
                                            unsigned)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
