#pragma once

#include "network/port/PlatformPort.h"

namespace jqv {

// What the network layer reads of the platform integration: the application's service version,
// and the publisher platform's login record and payment channel through the publisher wrapper.
class PlatformServicePort : public PlatformPort {
public:
    std::string getServiceVersion() const override;
    std::string getAccessToken() const override;
    std::string getOpenID() const override;
    int getPaymentChannel() const override;
};

} // namespace jqv
