#pragma once

#include <string>

namespace jqv::authentication {

// A new device token, "%016llx-%016llx" of two 64-bit words from the operating system's random
// source: it identifies the installation and keys the secure session token, so it must not be
// predictable.
std::string GenerateDeviceToken();

} // namespace jqv::authentication
