#pragma once

#include "chat/ChatWebApiRequester.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv::chat {

class GroupAttributeSetting;

// One group found by a search, with its attribute labels resolved once from the label tables.
class GroupSearchGroupInfo {
public:
    // The setting must not be empty; its tables may be absent, giving empty labels.
    GroupSearchGroupInfo(const ChatWebApiRequester::SearchGroupInfoElement& element, unsigned maxMemberCount,
                         const std::shared_ptr<GroupAttributeSetting>& pSetting);
    GroupSearchGroupInfo(const GroupSearchGroupInfo&) = default;
    GroupSearchGroupInfo& operator=(const GroupSearchGroupInfo&) = default;
    virtual ~GroupSearchGroupInfo() = default;

    const Group& group() const { return m_element.address; }
    const std::string& name() const { return m_element.name; }
    std::uint32_t memberCount() const { return m_element.memberCount; }
    std::uint32_t maxMemberCount() const { return m_maxMemberCount; }
    std::uint64_t createdTime() const { return m_element.createdTime; }
    std::uint64_t ownerCUID() const { return m_element.owner.cuid; }
    const std::string& ownerName() const { return m_element.owner.name; }
    const ShapeInfo& ownerShape() const { return m_element.owner.shape; }
    const GroupAttribute& attribute() const { return m_element.attribute; }
    const std::string& atmosphereLabel() const { return m_atmosphereLabel; }
    const std::string& recruitingStateLabel() const { return m_recruitingStateLabel; }

private:
    ChatWebApiRequester::SearchGroupInfoElement m_element;
    std::uint32_t m_maxMemberCount;
    std::string m_atmosphereLabel;
    std::string m_recruitingStateLabel;
};

} // namespace jqv::chat
