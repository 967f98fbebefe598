/*
 * Builds the device token by drawing two 64-bit words and printing them as fixed-width hex.
 */
#include "network/authentication/DeviceToken.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace jqv::authentication {

std::string GenerateDeviceToken()
{
    std::random_device source;
    const auto draw = [&source] {
        return (static_cast<std::uint64_t>(source()) << 32) | static_cast<std::uint64_t>(source());
    };
    const unsigned long long first = draw();
    const unsigned long long second = draw();
    // 16 digits, a hyphen, 16 digits and the terminator make 34.
    char text[34];
    std::snprintf(text, sizeof(text), "%016llx-%016llx", first, second);
    return text;
}

} // namespace jqv::authentication
