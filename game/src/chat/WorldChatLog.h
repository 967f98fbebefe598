/*
 * Declares the world channel's log, which replaces the base's check cycle with its own timing and
 * starting point. The three overrides registerCheckLastUpdate, onCheckUpdate and onLastUpdate form
 * that cycle and share the start time and the interval below.
 */
#pragma once

#include "chat/ChatLog.h"

namespace jqv::chat {

// The world channel. Its polls are spread over the interval by the player's id, and its first poll
// looks back over the start window.
class WorldChatLog : public ChatLog {
public:
    static std::shared_ptr<WorldChatLog> create(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                                const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                                std::int64_t updateInterval, std::int64_t requestStartTime);

    int getCategoryID() const override { return 200; }
    Group getGroup() const override { return Group({200, kWorldChannelID}); }
    bool isBelong(const MessageOne& message) const override;
    void receiveChatMessageFromGmsv(const Group& address, std::uint64_t sender, const std::string& text1,
                                    const std::string& text2) override;
    void registerCheckLastUpdate(bool now) override;
    void onCheckUpdate() override;
    void onLastUpdate(const Group& group, unsigned long long lastUpdate) override;

    std::uint64_t getUpdateInterval() const { return m_updateInterval; }
    // After registerCheckLastUpdate, a value from 0 to the update interval less 1.
    std::uint64_t getCheckInterval() const { return m_checkInterval; }

private:
    WorldChatLog(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                 const std::shared_ptr<ChatWebApiRequester>& pRequester, std::int64_t updateInterval,
                 std::int64_t requestStartTime);

    std::uint64_t m_updateInterval;
    // Fixed at construction from the player's id; may be negative.
    std::int64_t m_offset = 0;
    std::uint64_t m_startWindow;
    // Renewed by each poll until the first merge, then kept as the fallback for an empty log.
    std::uint64_t m_startTime = 0;
};

} // namespace jqv::chat
