#pragma once

#include "engine/base/Ref.h"

#include "corelib/json/Value.h"

#include <cstdint>

namespace jqv {

// The header of the member list: how many members the clan may have.
class ClanMemberInfoListHeader : public engine::Ref {
public:
    // Autoreleased.
    static ClanMemberInfoListHeader* create();

    bool init() { return true; }
    void updateInfo(const tavol::JSON::Value& json);
    std::uint32_t getListMax() const { return m_listMax; }

protected:
    ClanMemberInfoListHeader() = default;
    ~ClanMemberInfoListHeader() override = default;

private:
    std::uint32_t m_listMax = 0;
};

} // namespace jqv
