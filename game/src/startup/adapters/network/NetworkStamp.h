#pragma once

#include "network/port/StampPort.h"

namespace jqv {

// The stamp table behind the network session's stamp port.
class NetworkStamp : public StampPort {
public:
    void receiveUpdateAvailability(const GmClProto::stamps& list) override;
};

} // namespace jqv
