#pragma once

#include "network/port/FeaturePorts.h"

#include <string>

namespace jqv {

// What the network layer reads of the platform integration: the application's service version and
// the publisher platform's login record and payment channel. The platform integration installs its
// own at start-up; until then every value is empty or 0.
class PlatformPort {
public:
    static constexpr const char* kName = "PlatformPort";

    virtual ~PlatformPort() = default;

    virtual std::string getServiceVersion() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::string();
    }
    virtual std::string getAccessToken() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::string();
    }
    virtual std::string getOpenID() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::string();
    }
    virtual int getPaymentChannel() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
};

} // namespace jqv
