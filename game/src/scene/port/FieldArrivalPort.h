#pragma once

#include "base/port/FeaturePorts.h"

namespace jqv {

// What the field scene queues on the presentation queue once it has faded in with no quest running,
// after the daily activities. Without the features behind it nothing is queued.
class FieldArrivalPort {
public:
    static constexpr const char* kName = "FieldArrivalPort";

    virtual ~FieldArrivalPort() = default;

    virtual void queueArrivalTasks() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
