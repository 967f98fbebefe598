#pragma once

#include <cstdint>
#include <string>

namespace jqv::systeminfomation::process {

// What the process uses of memory, in bytes.
class MemoryInfo {
public:
    virtual ~MemoryInfo() = default;
    virtual std::string toString() const { return std::string(); }

    std::uint64_t totalUsed = 0;
};

} // namespace jqv::systeminfomation::process
