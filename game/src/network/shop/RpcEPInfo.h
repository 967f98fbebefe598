#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The EP recovery offer, for the EP recovery page.
class RpcEPInfo : public NetworkObject {
public:
    // Autoreleased.
    static RpcEPInfo* create() { return engine::finishCreate(new RpcEPInfo(), true); }

    int result{};
    int point{};
    int price{};

private:
    RpcEPInfo() = default;
    ~RpcEPInfo() override = default;
};

} // namespace jqv
