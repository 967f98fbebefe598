#pragma once

#include "network/NetworkObject.h"
#include <string>

namespace jqv {

// Whether a character name may be used.
class CharNameCheck_Response : public NetworkObject {
public:
    // Autoreleased.
    static CharNameCheck_Response* create()
    {
        return engine::finishCreate(new CharNameCheck_Response(), true);
    }

    bool canUse = false;
    std::string output;
    int count = 0;

private:
    CharNameCheck_Response() = default;
};

} // namespace jqv
