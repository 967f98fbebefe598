#pragma once

#include "community_model/partyweb/PartyListBodyOne.h"
#include "community_model/partyweb/PartyListHeader.h"

#include <memory>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv::partyweb {

// The member list: its header, then one record per member in answer order.
class PartyListInfo {
public:
    using Body = std::vector<std::shared_ptr<PartyListBodyOne>>;

    virtual ~PartyListInfo() = default;

    void updateInfo(const json11::Json& list);

    const PartyListHeader& getHeader() const { return m_header; }
    const Body& getBody() const { return m_body; }
    Body& getBody() { return m_body; }

private:
    PartyListHeader m_header;
    Body m_body;
};

} // namespace jqv::partyweb
