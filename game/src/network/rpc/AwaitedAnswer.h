#pragma once

#include "base/logging/Channel.h"

#include <cstdint>
#include <functional>
#include <string>

namespace jqv::rpc {

// The wait for the answer of one kind of request, from `sent` to `answered`, the deadline or `cancel`.
// The deadline runs on the engine's scheduler; when it passes, "<missed text> after N s" is logged at
// Warning on the owner's channel and the missed handler runs once. Main thread only; neither copied nor
// moved, since the scheduler knows the wait by its address.
class AwaitedAnswer {
public:
    static constexpr float kDefaultLimitSeconds = 15.0f;

    AwaitedAnswer(log::Channel channel, std::string missedText, float limitSeconds = kDefaultLimitSeconds);
    ~AwaitedAnswer();
    AwaitedAnswer(const AwaitedAnswer&) = delete;
    AwaitedAnswer& operator=(const AwaitedAnswer&) = delete;

    // Starts the deadline again from now; `onMissed` runs when it passes before an answer.
    void sent(std::function<void()> onMissed);
    // As `sent`, for a request known by its number: the line reads "<missed text> <id> after N s".
    void sent(std::uint32_t requestID, std::function<void()> onMissed);
    // Stops the deadline; true when an answer was awaited (not after the deadline or a cancel).
    bool answered();
    bool isOnItsWay() const { return m_onItsWay; }
    // Forgets the wait without running anything: at the owner's close or exit.
    void cancel();

    float getLimitSeconds() const { return m_limitSeconds; }

private:
    void schedule(std::function<void()> onMissed);
    void onDeadline();

    log::Channel m_channel;
    std::string m_missedText;
    std::string m_missedLine;
    float m_limitSeconds;
    bool m_onItsWay = false;
    std::function<void()> m_onMissed;
};

} // namespace jqv::rpc
