#pragma once

#include "chat/ChatLog.h"

namespace jqv::chat {

// The conversation with one character: what the player sent to 1.<partner> and what the partner
// sent to 1.<own id>.
class DirectChatLog : public ChatLog {
public:
    static std::shared_ptr<DirectChatLog> create(std::uint64_t partner,
                                                 const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                                 const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                                 bool countFirstMerge);

    void initialize() override;
    int getCategoryID() const override { return 1; }
    Group getGroup() const override { return Group({1, m_partner}); }
    bool isBelong(const MessageOne& message) const override;
    void receiveChatMessageFromGmsv(const Group& address, std::uint64_t sender, const std::string& text1,
                                    const std::string& text2) override;

    std::uint64_t getPartner() const { return m_partner; }

private:
    DirectChatLog(std::uint64_t partner, const std::shared_ptr<ChatMessageBox>& pMessageBox,
                  const std::shared_ptr<ChatWebApiRequester>& pRequester, bool countFirstMerge)
        : ChatLog(pMessageBox, pRequester, countFirstMerge), m_partner(partner)
    {
    }

    std::uint64_t m_partner;
};

} // namespace jqv::chat
