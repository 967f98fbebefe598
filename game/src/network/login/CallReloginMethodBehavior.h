#pragma once

#include "network/login/Behavior.h"

namespace jqv::login {

// The first step of a relogin: clears the session state of the lost connection and tells the player.
class CallReloginMethodBehavior : public Behavior {
public:
    void onEnter(const std::shared_ptr<Context>& pContext) override;
    void onExit(const std::shared_ptr<Context>& pContext) override;
};

} // namespace jqv::login
