#pragma once

#include "engine/base/Ref.h"

#include "corelib/json/Value.h"

#include <cstdint>

namespace jqv {

// The header of a clan member answer: its result code and the character it is for.
class ClanMemberInfoHeader : public engine::Ref {
public:
    // Autoreleased.
    static ClanMemberInfoHeader* create();

    bool init() { return true; }
    void updateInfo(const tavol::JSON::Value& json);
    int getResult() const { return m_result; }
    std::uint64_t getCUID() const { return m_cuid; }

protected:
    ClanMemberInfoHeader() = default;
    ~ClanMemberInfoHeader() override = default;

private:
    int m_result = 0;
    std::uint64_t m_cuid = 0;
};

} // namespace jqv
