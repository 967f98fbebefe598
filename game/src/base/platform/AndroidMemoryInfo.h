#pragma once

#include "base/platform/MemoryInfo.h"

#include <cstdint>

namespace jqv::systeminfomation::process {

// The native heap's and the managed ("dalvik") heap's figures, in bytes.
class AndroidMemoryInfo : public MemoryInfo {
public:
    std::string toString() const override;

    std::uint32_t nativeLimit = 0;
    std::uint32_t nativeUsed = 0;
    std::uint32_t nativeFree = 0;
    std::uint32_t dalvikLimit = 0;
    std::uint32_t dalvikTotal = 0;
    std::uint32_t dalvikUsed = 0;
    std::uint32_t dalvikFree = 0;
};

} // namespace jqv::systeminfomation::process
