#pragma once

#include "chat/Channel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace jqv::chat {

// The server's chat restrictions per channel: until when input is locked, in server seconds. A lock
// whose time has passed reads as unlocked but stays until the end notice or a new lock replaces it.
class ChatInputLockManager {
public:
    struct Lock {
        Channel channel;
        std::int32_t unlockTime;
    };

    // The one manager, made on first use and kept until the program ends.
    static std::shared_ptr<ChatInputLockManager> getInstance();

    bool isLockChannel(Channel channel) const;
    // Also when that time has passed; 0 without a lock.
    std::int32_t getUnLockUnixTime(Channel channel) const;
    int getUnlockCountDownSec(Channel channel) const;

    void lockNotify(Channel channel, long unlockTime);
    void unlockNotify(Channel channel, long unused);

    // One callback, replaced by each registration.
    void registerCallbackOnChanged(std::function<void()> callback);
    void clearCallbackOnChanged();

private:
    ChatInputLockManager() = default;

    void notifyChanged() const;

    std::unordered_map<Channel, std::shared_ptr<Lock>, ChannelHash> m_locks;
    std::function<void()> m_onChanged;
};

} // namespace jqv::chat
