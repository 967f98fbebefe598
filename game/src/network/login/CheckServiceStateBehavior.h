#pragma once

#include "network/login/Behavior.h"

#include <string>

namespace jqv::login {

// Asks whether the service runs and whether a maintenance warning is due.
class CheckServiceStateBehavior : public Behavior {
public:
    void onEnter(const std::shared_ptr<Context>& pContext) override;
    void onExit(const std::shared_ptr<Context>& pContext) override;

private:
    void onReceiveServiceState(int status, const std::string& body);

    std::shared_ptr<Context> m_pContext;
    bool m_received = false;
};

} // namespace jqv::login
