#pragma once

#include "network/port/ResourcePort.h"

namespace jqv {

// The receivers' side of the resource manager.
class NetworkResourceManager : public ResourcePort {
public:
    void unloadUnusedResources() override;
};

} // namespace jqv
