#pragma once

#include "chat/port/ChatWindowPort.h"

namespace jqv {

// The field chat window behind the stamp list's port.
class ChatWindowStamps final : public ChatWindowPort {
public:
    void sendStamp(std::uint32_t stampId) override;
};

} // namespace jqv
