#pragma once

#include "network/login/Behavior.h"

namespace jqv::login {

// Ends the game session after telling the player.
class ExitServiceBehavior : public Behavior {
public:
    void onEnter(const std::shared_ptr<Context>& pContext) override;
    void onExit(const std::shared_ptr<Context>& pContext) override;
};

} // namespace jqv::login
