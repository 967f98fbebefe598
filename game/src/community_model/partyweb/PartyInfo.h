#pragma once

#include "community_model/partyweb/PartyListInfo.h"
#include "community_model/partyweb/PartyOwnerInfo.h"

#include <cstdint>
#include <memory>

namespace json11 {
class Json;
}

namespace jqv::partyweb {

// The party web API's member answer for the party list tab.
class PartyInfo {
public:
    virtual ~PartyInfo() = default;

    // "ownerinfo" then "list"; a wrongly typed "name" or "channelnumber" throws
    // std::invalid_argument and ends the reading.
    void updateInfo(const json11::Json& answer);
    // Empties the member records; the owner and the header stay.
    void clear() { m_list.getBody().clear(); }
    void setFavorite(const std::uint64_t& cuid, bool favorite);
    std::shared_ptr<PartyListBodyOne> getBodyOne(const std::uint64_t& cuid) const;

    const PartyOwnerInfo& getOwner() const { return m_owner; }
    const PartyListInfo& getList() const { return m_list; }

private:
    PartyOwnerInfo m_owner;
    PartyListInfo m_list;
};

} // namespace jqv::partyweb
