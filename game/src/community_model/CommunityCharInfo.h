#pragma once

#include "community_model/CommunityCharInfoBodyExtra.h"
#include "community_model/CommunityCharInfoBodyInfo.h"
#include "community_model/CommunityCharInfoHeader.h"

namespace json11 {
class Json;
}

namespace jqv {

// The full detail of one character, read from the community web API's "char_detail" answer.
class CommunityCharInfo {
public:
    virtual ~CommunityCharInfo() = default;

    // Fills from the whole answer; a null "body" fills the header only. Throws
    // std::invalid_argument when a text or number key of the header, the detail or the extra part
    // is missing or mistyped (the fields read before keep their new values).
    void updateInfo(const json11::Json& answer);
    void updateStatus(const common::gmcl::BasicStatus& status) { m_bodyInfo.updateStatus(status); }

    CommunityCharInfoHeader m_header;
    CommunityCharInfoBodyInfo m_bodyInfo;
    CommunityCharInfoBodyExtra m_bodyExtra;
};

} // namespace jqv
