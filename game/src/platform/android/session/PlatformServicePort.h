#pragma once

#include "network/port/PlatformPort.h"

namespace jqv {

// What the network layer reads of the platform integration: the application's service version.
// The publisher platform's login record and payment channel keep the port's defaults until the
// publisher glue exists.
class PlatformServicePort : public PlatformPort {
public:
    std::string getServiceVersion() const override;
};

} // namespace jqv
