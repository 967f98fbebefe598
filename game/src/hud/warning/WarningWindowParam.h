#pragma once

#include "network/port/WarningReceiveInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv {

// 1 character warning (a violation), 2 chat warning (a chat restriction), 3 account ban, 4 allowed
// login.
using WarningWindowType = unsigned;

constexpr WarningWindowType kWarningWindowType_Character = 1;
constexpr WarningWindowType kWarningWindowType_Chat = 2;
constexpr WarningWindowType kWarningWindowType_AccountBan = 3;
constexpr WarningWindowType kWarningWindowType_AllowedLogin = 4;

// What a warning window shows.
struct WarningWindowParam {
    static std::shared_ptr<const WarningWindowParam> fromReceiveInfo(const WarningReceiveInfo& info)
    {
        auto pParam = std::make_shared<WarningWindowParam>();
        pParam->type = info.kind;
        pParam->warningId = info.requestId;
        pParam->layoutId = info.layoutId;
        pParam->message = info.message;
        pParam->auxiliaryMessage = info.auxiliaryMessage;
        return pParam;
    }

    WarningWindowType type = 0;
    // The server's request the warning came with.
    std::uint32_t warningId = 0;
    // From the server; no window reads it.
    int layoutId = 0;
    std::string message;
    std::string auxiliaryMessage;
};

} // namespace jqv
