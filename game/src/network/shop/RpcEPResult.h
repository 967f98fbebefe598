#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The answer to an EP recovery, for the EP recovery page.
class RpcEPResult : public NetworkObject {
public:
    // Autoreleased.
    static RpcEPResult* create() { return engine::finishCreate(new RpcEPResult(), true); }

    int result{};

private:
    RpcEPResult() = default;
    ~RpcEPResult() override = default;
};

} // namespace jqv
