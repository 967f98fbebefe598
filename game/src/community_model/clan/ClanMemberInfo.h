#pragma once

#include "community_model/clan/ClanMemberInfoHeader.h"
#include "community_model/clan/ClanMemberInfoList.h"
#include "community_model/clan/ClanMemberInfoOwner.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include "corelib/json/Value.h"

#include <cstdint>
#include <string>

namespace jqv {

// The members of the own clan, read from the core library's JSON values; each part is made on the
// first update that reads it.
class ClanMemberInfo : public engine::Ref {
public:
    // Autoreleased.
    static ClanMemberInfo* create();

    bool init() { return true; }
    void updateClanMemberInfoHeader(const tavol::JSON::Value& json);
    void updateClanMemberInfoOwner(const tavol::JSON::Value& json);
    void updateClanMemberInfoList(const tavol::JSON::Value& json);

    int getMemberCount() const;
    // Null before a list was read.
    const ClanMemberInfoList::Rows* getMemberList() const;
    ClanMemberInfoListOne* getClanMemberInfoOne(const std::string& decimalId) const;
    ClanMemberInfoHeader* getClanMemberInfoHeader() const { return m_pHeader.get(); }
    ClanMemberInfoOwner* getClanMemberInfoOwner() const { return m_pOwner.get(); }
    void setFavorite(const std::uint64_t& cuid, bool favorite);

protected:
    ClanMemberInfo() = default;
    ~ClanMemberInfo() override = default;

private:
    engine::RefPtr<ClanMemberInfoHeader> m_pHeader;
    engine::RefPtr<ClanMemberInfoOwner> m_pOwner;
    engine::RefPtr<ClanMemberInfoList> m_pList;
};

} // namespace jqv
