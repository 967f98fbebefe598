#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class stamps;
} // namespace GmClProto

namespace jqv {

// The stamp table's receiving side.
class StampPort {
public:
    static constexpr const char* kName = "StampPort";

    virtual ~StampPort() = default;

    virtual void receiveUpdateAvailability(const GmClProto::stamps& list)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
