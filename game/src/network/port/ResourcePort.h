#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

// The resource manager's side that the receivers reach.
class ResourcePort {
public:
    static constexpr const char* kName = "ResourcePort";

    virtual ~ResourcePort() = default;

    virtual void unloadUnusedResources() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
