#include "chat/DirectChatLog.h"

#include "chat/MessageOne.h"

namespace jqv::chat {

std::shared_ptr<DirectChatLog> DirectChatLog::create(std::uint64_t partner,
                                                     const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                                     const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                                     bool countFirstMerge)
{
    return finish(new DirectChatLog(partner, pMessageBox, pRequester, countFirstMerge));
}

void DirectChatLog::initialize()
{
    clearElements();
    dispatch(kEvent_Refresh);
    if (m_pMessageBox) {
        const Group own({1, ownCuid()});
        const Group partner({1, m_partner});
        for (const auto& pMessage : m_pMessageBox->getMessage(partner)) {
            if (pMessage->from == own) {
                appendElement(pMessage);
            }
        }
        for (const auto& pMessage : m_pMessageBox->getMessage(own)) {
            if (pMessage->from == partner) {
                appendElement(pMessage);
            }
        }
    }
    sortByCreateTime();
    listenToMessageBox();
    startRequestLastUpdate(true, kChecksPerTrigger);
}

bool DirectChatLog::isBelong(const MessageOne& message) const
{
    const Group own({1, ownCuid()});
    const Group partner({1, m_partner});
    return (message.to == partner && message.from == own) || (message.from == partner && message.to == own);
}

void DirectChatLog::receiveChatMessageFromGmsv(const Group& address, std::uint64_t sender, const std::string&,
                                               const std::string&)
{
    const bool toPartner = address == Group({1, m_partner});
    const bool fromPartner = address[1] == ownCuid() && sender == m_partner;
    if (toPartner || fromPartner) {
        startRequestLastUpdate(true, kChecksPerTrigger);
    }
}

} // namespace jqv::chat
