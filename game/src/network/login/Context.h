#pragma once

#include "network/hostentry/ServiceState.h"

#include "protocol/common/t_CUID.h"

#include <cstdint>
#include <string>

namespace jqv::login {

// The account and character of a login; `succeeded` is set only by a successful character login.
struct LastLogin {
    std::string accountToken;
    GmClProto::t_CUID loginCUID;
    bool succeeded = false;
};

// What the starter of a login run fills in and the behaviours read and update.
struct Context {
    ServiceState serviceState;
    std::uint32_t serviceStateAttempts = 0;
    int worldId = 0;
    int hostEntryResult = 0;
    std::uint32_t hostEntryAttempts = 0;
    LastLogin lastLogin;
    std::uint32_t authenticationAttempts = 0;
    int patchDataResult = 0;
    std::uint32_t patchDataAttempts = 0;
    int versionCheckResult = 0;
    int relogin = 0;
    bool liteLogin = false;
};

} // namespace jqv::login
