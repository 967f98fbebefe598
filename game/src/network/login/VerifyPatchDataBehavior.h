#pragma once

#include "network/login/Behavior.h"

#include <string>

namespace jqv::login {

// Compares the server's patch list hash with the local one: a changed list sends the player back to patch.
class VerifyPatchDataBehavior : public Behavior {
public:
    void onEnter(const std::shared_ptr<Context>& pContext) override;
    void onExit(const std::shared_ptr<Context>& pContext) override;

private:
    void onReceiveRemoteFilelist(int status, const std::string& body);

    std::shared_ptr<Context> m_pContext;
};

} // namespace jqv::login
