#pragma once

#include <cstdint>

namespace json11 {
class Json;
}

namespace jqv {

// Whom a character detail answer describes and who asked.
class CommunityCharInfoHeader {
public:
    virtual ~CommunityCharInfoHeader() = default;

    // Throws std::invalid_argument when "target" or "owner" is not a text.
    void updateInfo(const json11::Json& header);

    std::uint64_t m_targetCUID = 0;
    std::uint64_t m_ownerCUID = 0;
};

} // namespace jqv
