#pragma once

#include "network/port/FeaturePorts.h"

#include <functional>

namespace jqv {

// What the HUD reads of the own character, which is built above it: the event flags, the payment
// points and the notice of their change. Without it no flag stands, both point counts are 0 and no
// change is ever heard.
class OwnCharacterPort {
public:
    static constexpr const char* kName = "OwnCharacterPort";

    virtual ~OwnCharacterPort() = default;

    virtual bool isEventFlag(int flag) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual unsigned getPaymentPoint() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual unsigned getFreePaymentPoint() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    // The listener of the owner runs on every payment-point change until it is removed.
    virtual void addPaymentPointListener(const void* pOwner, const std::function<void()>& listener)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void removePaymentPointListener(const void* pOwner)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
