#pragma once

#include "network/NetworkListener.h"

#include <string>

namespace jqv {

// Reauthenticates at a locked server: the new connection replaces the primary one.
class NetworkListenerForReauth : public NetworkListener {
public:
    NetworkListenerForReauth(NetworkManager& manager, std::string accountToken, std::string sessionToken,
                             int reauthCodeHigh, int reauthCodeLow);

    void handleOpened(tavol::Connection& connection) override;

private:
    std::string m_accountToken;
    std::string m_sessionToken;
    int m_reauthCodeHigh;
    int m_reauthCodeLow;
};

} // namespace jqv
