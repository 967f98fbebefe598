#pragma once

#include <cstdint>
#include <string>

namespace json11 {
class Json;
}

namespace jqv::partyweb {

// Whose party the member answer describes.
class PartyOwnerInfo {
public:
    virtual ~PartyOwnerInfo() = default;

    // Throws std::invalid_argument when "name" is not a text.
    void updateInfo(const json11::Json& owner);

    std::uint64_t getPartyUID() const { return m_partyUID; }
    const std::string& getName() const { return m_name; }
    std::uint64_t getCUID() const { return m_cuid; }

private:
    std::uint64_t m_partyUID = 0;
    std::string m_name;
    std::uint64_t m_cuid = 0;
};

} // namespace jqv::partyweb
