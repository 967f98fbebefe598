#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/t_Black.h"

namespace jqv {

// The answer to adding a character to the black list, for the black-list screen.
class BlackListAppend_Response : public NetworkObject {
public:
    // Autoreleased.
    static BlackListAppend_Response* create()
    {
        return engine::finishCreate(new BlackListAppend_Response(), true);
    }

    int iResult{};
    GmClProto::t_Black black;

private:
    BlackListAppend_Response() = default;
    ~BlackListAppend_Response() override = default;
};

} // namespace jqv
