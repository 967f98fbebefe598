#pragma once

#include "network/NetworkListener.h"

#include <string>

namespace jqv {

// Logs in with the account's tokens as soon as the connection opens.
class NetworkListenerForLogin : public NetworkListener {
public:
    NetworkListenerForLogin(NetworkManager& manager, std::string accountToken, std::string sessionToken);

    void handleOpened(tavol::Connection& connection) override;

private:
    std::string m_accountToken;
    std::string m_sessionToken;
};

} // namespace jqv
