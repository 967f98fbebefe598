#pragma once

#include <cstdint>

namespace GmClProto {
class t_GmPartyMemberInfo;
}

namespace jqv {

// One member of the own party.
class PartyMemberInfo {
public:
    virtual ~PartyMemberInfo() = default;

    void setInfo(const GmClProto::t_GmPartyMemberInfo& member);

    std::uint64_t getCUID() const { return m_cuid; }

private:
    std::uint64_t m_cuid = 0;
};

} // namespace jqv
