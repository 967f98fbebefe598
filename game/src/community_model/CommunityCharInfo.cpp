/*
 * Hands each part of a character detail answer to its own reader, header first, so a throw there
 * leaves both body parts untouched.
 */
#include "community_model/CommunityCharInfo.h"

#include "base/json11/Json.h"

namespace jqv {

void CommunityCharInfo::updateInfo(const json11::Json& answer)
{
    m_header.updateInfo(answer["header"]);
    const json11::Json& body = answer["body"];
    if (body.is_null()) {
        return;
    }
    m_bodyInfo.updateInfo(body["detail"]);
    m_bodyExtra.updateInfo(body["extra"]);
}

} // namespace jqv
