#pragma once

#include "network/webapi/BaseUrlSource.h"

namespace jqv {

// The web services' base URLs as the host directory knows them: the current service host's URL for
// the host entry itself and the current host's API servers for the rest.
class HostBaseUrlSource : public webapi::BaseUrlSource {
public:
    // Puts a source in the registry; the host directory calls it whenever it is initialised.
    static void install();

    std::string baseUrl(webapi::ApiType api) const override;
};

} // namespace jqv
