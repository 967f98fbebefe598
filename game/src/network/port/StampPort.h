#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class stamps;
} // namespace GmClProto

namespace jqv {

// The stamp table's receiving side.
class StampPort {
public:
    virtual ~StampPort() = default;

    virtual void receiveUpdateAvailability(const GmClProto::stamps& list)
    {
        FeaturePorts::logNotWired("StampPort::receiveUpdateAvailability");
    }
};

} // namespace jqv
