#pragma once

#include <cstdint>
#include <string>

namespace jqv {

// What a warning window shows: its type (1 or 2, or an authentication error code), the server's
// request it answers and the texts.
struct WarningReceiveInfo {
    std::uint32_t kind = 0;
    std::uint32_t requestId = 0;
    int layoutId = 0;
    std::string message;
    std::string auxiliaryMessage;
};

} // namespace jqv
