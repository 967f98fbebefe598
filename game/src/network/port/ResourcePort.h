#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

// The resource manager's side that the receivers reach.
class ResourcePort {
public:
    virtual ~ResourcePort() = default;

    virtual void unloadUnusedResources() { FeaturePorts::logNotWired("ResourcePort::unloadUnusedResources"); }
};

} // namespace jqv
