#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

// What the event notices' URLs read of the own character's hunter ID, which the community builds
// above the HUD. Without it both numbers are 0.
class HunterIdPort {
public:
    static constexpr const char* kName = "HunterIdPort";

    virtual ~HunterIdPort() = default;

    virtual int getPlayerCode() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual int getCheckDigitOfVantorCouponSerial() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
};

} // namespace jqv
