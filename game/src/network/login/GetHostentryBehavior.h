#pragma once

#include "network/login/Behavior.h"

#include <string>

namespace jqv::login {

// Fetches the host entry and switches to the host of the chosen world.
class GetHostentryBehavior : public Behavior {
public:
    void onEnter(const std::shared_ptr<Context>& pContext) override;
    void onExit(const std::shared_ptr<Context>& pContext) override;

private:
    void onReceiveHostentry(int status, const std::string& body);

    std::shared_ptr<Context> m_pContext;
};

} // namespace jqv::login
