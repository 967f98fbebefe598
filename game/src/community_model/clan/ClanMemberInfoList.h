#pragma once

#include "community_model/clan/ClanMemberInfoListHeader.h"
#include "community_model/clan/ClanMemberInfoListOne.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include "corelib/json/Value.h"

#include <string>
#include <vector>

namespace jqv {

// The member list of a clan answer: its header and the members in answer order.
class ClanMemberInfoList : public engine::Ref {
public:
    using Rows = std::vector<engine::RefPtr<ClanMemberInfoListOne>>;

    // Autoreleased.
    static ClanMemberInfoList* create();

    bool init() { return true; }
    // "header" into the header; an array "body" replaces the members, anything else keeps them.
    void updateInfo(const tavol::JSON::Value& json);
    ClanMemberInfoListHeader* getHeader() const { return m_pHeader.get(); }
    const Rows& getList() const { return m_rows; }
    ClanMemberInfoListOne* getInfoOne(const std::string& decimalId) const;
    void setFavorite(std::uint64_t cuid, bool favorite);

protected:
    ClanMemberInfoList() = default;
    ~ClanMemberInfoList() override = default;

private:
    void updateRows(const tavol::JSON::Value::Array& body);

    engine::RefPtr<ClanMemberInfoListHeader> m_pHeader;
    Rows m_rows;
};

} // namespace jqv
