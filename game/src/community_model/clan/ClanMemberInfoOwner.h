/*
 * Holds who owns the clan, as read from a member answer. Callers get an instance from create(),
 * fill it with updateInfo() and read it through the getters.
 */
#pragma once

#include "engine/base/Ref.h"

#include "corelib/json/Value.h"

#include <cstdint>
#include <string>

namespace jqv {

// The clan's owner in a clan member answer.
class ClanMemberInfoOwner : public engine::Ref {
public:
    // Autoreleased.
    static ClanMemberInfoOwner* create();

    bool init() { return true; }
    void updateInfo(const tavol::JSON::Value& json);
    std::uint64_t getCUID() const { return m_cuid; }
    const std::string& getName() const { return m_name; }
    const std::string& getClanName() const { return m_clanName; }

protected:
    ClanMemberInfoOwner() = default;
    ~ClanMemberInfoOwner() override = default;

private:
    // 0 until an answer has supplied an id; both names start empty likewise.
    std::uint64_t m_cuid = 0;
    std::string m_name;
    std::string m_clanName;
};

} // namespace jqv
