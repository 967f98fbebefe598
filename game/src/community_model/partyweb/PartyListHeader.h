#pragma once

#include <cstdint>

namespace json11 {
class Json;
}

namespace jqv::partyweb {

// The member list's leader: always the synchronised own party's, whatever the answer says.
class PartyListHeader {
public:
    virtual ~PartyListHeader() = default;

    void updateInfo(const json11::Json& header);

    std::uint64_t getLeaderCUID() const { return m_leaderCUID; }

private:
    std::uint64_t m_leaderCUID = 0;
};

} // namespace jqv::partyweb
