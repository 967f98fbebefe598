#pragma once

#include "network/login/Behavior.h"

namespace jqv::login {

// Checks that the application is recent enough for the service.
class VerifyApplicationVersionBehavior : public Behavior {
public:
    void onEnter(const std::shared_ptr<Context>& pContext) override;
    void onExit(const std::shared_ptr<Context>& pContext) override;
};

} // namespace jqv::login
