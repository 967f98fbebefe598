#pragma once

#include "network/webapi/BaseUrlSource.h"

namespace jqv {

// The web services' base URLs as the host directory knows them: the current service host's URL for
// the host entry itself and the current host's API servers for the rest.
class HostBaseUrlSource : public webapi::BaseUrlSource {
public:
    std::string baseUrl(webapi::ApiType api) const override;
};

} // namespace jqv
