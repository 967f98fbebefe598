#pragma once

#include <cstdint>
#include <string>

namespace GmClProto {
class stamp_t;
} // namespace GmClProto

namespace jqv::stamp {

// One stamp as the server announces it.
struct StampInfo {
    static constexpr std::uint32_t kInvalidID = 0xFFFFFFFF;

    StampInfo() = default;
    StampInfo(std::uint32_t stampId, std::uint32_t stampLocation, bool available)
        : id(stampId), location(stampLocation), availability(available)
    {
    }
    explicit StampInfo(const GmClProto::stamp_t& stamp);

    std::uint32_t id = kInvalidID;
    std::uint32_t location = 0;
    bool availability = false;
};

// The picture of a stamp; the id is printed unsigned with at least two digits.
std::string generateStampImageFilePath(std::uint32_t id);

} // namespace jqv::stamp
