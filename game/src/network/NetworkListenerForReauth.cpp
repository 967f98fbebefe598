/*
 * When the reauthentication's connection opens, it closes the old primary, records the tokens and
 * sends the request with both halves of the code.
 */
#include "network/NetworkListenerForReauth.h"

#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include "protocol/login_social_field/t_ReauthCode.h"

namespace jqv {

NetworkListenerForReauth::NetworkListenerForReauth(NetworkManager& manager, std::string accountToken,
                                                   std::string sessionToken, int reauthCodeHigh,
                                                   int reauthCodeLow)
    : NetworkListener(manager), m_accountToken(std::move(accountToken)),
      m_sessionToken(std::move(sessionToken)), m_reauthCodeHigh(reauthCodeHigh),
      m_reauthCodeLow(reauthCodeLow)
{
}

void NetworkListenerForReauth::handleOpened(tavol::Connection& connection)
{
    NetworkListener::handleOpened(connection);
    m_manager.replacePrimarySession();
    // Must follow the replacement: closing the old primary empties the login record and sets the
    // idle flag, so tokens stored earlier would be wiped and a later loss would go untold.
    m_manager.setLastLoginInfo(m_accountToken, m_sessionToken);
    m_pContract->C_GMCL_ACCOUNT_REAUTH_REQ(m_accountToken.c_str(),
                                           GmClProto::t_ReauthCode(m_reauthCodeHigh, m_reauthCodeLow));
}

} // namespace jqv
