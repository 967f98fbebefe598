/*
 * Holds at most one lock per channel and works out from the game clock whether it still applies. A
 * lock or unlock notice changes the map first and then runs the registered callback, which
 * therefore reads the new state; the mere passing of an end time runs no callback.
 */
#include "chat/ChatInputLockManager.h"

#include "base/time/GameTimer.h"

namespace jqv::chat {

std::shared_ptr<ChatInputLockManager> ChatInputLockManager::getInstance()
{
    static const std::shared_ptr<ChatInputLockManager> s_pInstance(new ChatInputLockManager());
    return s_pInstance;
}

bool ChatInputLockManager::isLockChannel(Channel channel) const
{
    return getUnlockCountDownSec(channel) > 0;
}

std::int32_t ChatInputLockManager::getUnLockUnixTime(Channel channel) const
{
    const auto found = m_locks.find(channel);
    return found == m_locks.end() ? 0 : found->second->unlockTime;
}

int ChatInputLockManager::getUnlockCountDownSec(Channel channel) const
{
    const auto found = m_locks.find(channel);
    if (found == m_locks.end()) {
        return 0;
    }
    // Widened to 64 bits so the difference cannot overflow. An end time of 1000 gives 10 at time
    // 990 and 0 from 1000 on.
    const std::int64_t left = std::int64_t{found->second->unlockTime} - GameTimer::getImmediateUnixTime();
    return left > 0 ? static_cast<int>(left) : 0;
}

void ChatInputLockManager::lockNotify(Channel channel, long unlockTime)
{
    m_locks[channel] = std::make_shared<Lock>(Lock{channel, static_cast<std::int32_t>(unlockTime)});
    notifyChanged();
}

void ChatInputLockManager::unlockNotify(Channel channel, long)
{
    m_locks.erase(channel);
    notifyChanged();
}

void ChatInputLockManager::registerCallbackOnChanged(std::function<void()> callback)
{
    m_onChanged = std::move(callback);
}

void ChatInputLockManager::clearCallbackOnChanged()
{
    m_onChanged = nullptr;
}

void ChatInputLockManager::notifyChanged() const
{
    if (m_onChanged) {
        // Called through a copy, because the callback may replace or clear m_onChanged while it
        // runs.
        const std::function<void()> callback = m_onChanged;
        callback();
    }
}

} // namespace jqv::chat
