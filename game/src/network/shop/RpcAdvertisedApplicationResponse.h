#pragma once

#include "network/NetworkObject.h"
#include "protocol/shop_gift_avatar/t_AdvertisedApplicationResponseInfo.h"

namespace jqv {

// The answer about an advertised application, for the publisher-friend list and the share window.
class RpcAdvertisedApplicationResponse : public NetworkObject {
public:
    // Autoreleased.
    static RpcAdvertisedApplicationResponse* create()
    {
        return engine::finishCreate(new RpcAdvertisedApplicationResponse(), true);
    }

    GmClProto::t_AdvertisedApplicationResponseInfo tResponseInfo;

private:
    RpcAdvertisedApplicationResponse() = default;
    ~RpcAdvertisedApplicationResponse() override = default;
};

} // namespace jqv
