#pragma once

#include <string>

namespace jqv::authentication {

// An authentication failure: its cause and the text shown to the player.
struct AuthErrorInfo {
    int code = 0;
    std::string message;
};

} // namespace jqv::authentication
