#pragma once

#include "battle/BoutEvent.h"

#include <string>

namespace jqv {

// A chat message of a character in the bout, shown as a balloon over it.
class BoutEventReceiveChatMessage : public BoutEvent {
public:
    static constexpr float kBalloonOffsetX = 50.0f;
    static constexpr float kBalloonOffsetY = 100.0f;

    BoutEventReceiveChatMessage(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                std::uint64_t time, std::uint64_t character, std::string message,
                                unsigned chatType);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventReceiveChatMessage() override = default;

private:
    std::uint64_t m_character;
    std::string m_message;
    unsigned m_chatType;
};

} // namespace jqv
