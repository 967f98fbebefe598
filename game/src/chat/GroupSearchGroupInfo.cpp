/*
 * Copies a search result and resolves its two attribute numbers to labels during construction, so
 * later changes to the tables do not reach an existing object.
 */
#include "chat/GroupSearchGroupInfo.h"

#include "chat/GroupAtmosphereTable.h"
#include "chat/GroupAttributeSetting.h"
#include "chat/GroupRecruitingStateTable.h"

namespace jqv::chat {

GroupSearchGroupInfo::GroupSearchGroupInfo(const ChatWebApiRequester::SearchGroupInfoElement& element,
                                           unsigned maxMemberCount,
                                           const std::shared_ptr<GroupAttributeSetting>& pSetting)
    : m_element(element), m_maxMemberCount(maxMemberCount)
{
    if (!pSetting) {
        return;
    }
    if (const auto& pTable = pSetting->atmosphereTable()) {
        m_atmosphereLabel = pTable->getInfo(element.attribute.atmosphere()).label;
    }
    // The tables are looked up independently, so one may be absent while the other still gives its
    // label.
    if (const auto& pTable = pSetting->recruitingStateTable()) {
        m_recruitingStateLabel = pTable->getInfo(element.attribute.recruitingState()).label;
    }
}

} // namespace jqv::chat
