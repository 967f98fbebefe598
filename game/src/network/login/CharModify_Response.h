#pragma once

#include "network/NetworkObject.h"

namespace jqv {

// The result of a character modification.
class CharModify_Response : public NetworkObject {
public:
    // Autoreleased.
    static CharModify_Response* create() { return engine::finishCreate(new CharModify_Response(), true); }

    int result = 0;

private:
    CharModify_Response() = default;
};

} // namespace jqv
