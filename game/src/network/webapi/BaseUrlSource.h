#pragma once

#include "network/port/FeaturePorts.h"
#include "network/webapi/ApiType.h"

#include <string>

namespace jqv::webapi {

// Where a request finds the base URL of its service. The host directory installs the real one when it
// is initialised; until then every URL is empty, which the web API refuses as a request without a host.
class BaseUrlSource {
public:
    static constexpr const char* kName = "BaseUrlSource";

    virtual ~BaseUrlSource() = default;

    virtual std::string baseUrl(ApiType) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::string();
    }
};

} // namespace jqv::webapi
