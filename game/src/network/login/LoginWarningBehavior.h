#pragma once

#include "network/login/Behavior.h"

namespace jqv::login {

// Asks the player whether to log in despite a coming maintenance.
class LoginWarningBehavior : public Behavior {
public:
    void onEnter(const std::shared_ptr<Context>& pContext) override;
    void onExit(const std::shared_ptr<Context>& pContext) override;

private:
    bool m_accepted = false;
};

} // namespace jqv::login
