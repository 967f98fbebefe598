#pragma once

#include "network/login/Behavior.h"

namespace jqv::login {

// The first step of a fresh login: straight on to the host entry, or to authentication for a lite login.
class CallLoginMethodBehavior : public Behavior {
public:
    void onEnter(const std::shared_ptr<Context>& pContext) override;
    void onExit(const std::shared_ptr<Context>& pContext) override;
};

} // namespace jqv::login
