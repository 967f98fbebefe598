#pragma once

#include "network/NetworkObject.h"
#include "protocol/common/t_CUID.h"

namespace jqv {

// The answer to removing a character from the black list.
class BlackListDelete_Response : public NetworkObject {
public:
    // Autoreleased.
    static BlackListDelete_Response* create()
    {
        return engine::finishCreate(new BlackListDelete_Response(), true);
    }

    int iResult{};
    GmClProto::t_CUID cuid;

private:
    BlackListDelete_Response() = default;
    ~BlackListDelete_Response() override = default;
};

} // namespace jqv
