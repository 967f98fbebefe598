/*
 * Sends the account login request as soon as the connection opens. The base class enters the
 * connection and opens the session first, then the request goes out with both tokens, and last the
 * manager is told to await the answer.
 */
#include "network/NetworkListenerForLogin.h"

#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/port/PlatformPort.h"

#include "protocol/common/e_VarnisaClientType.h"

#include <cstdlib>

namespace jqv {

NetworkListenerForLogin::NetworkListenerForLogin(NetworkManager& manager, std::string accountToken,
                                                 std::string sessionToken)
    : NetworkListener(manager), m_accountToken(std::move(accountToken)),
      m_sessionToken(std::move(sessionToken))
{
}

void NetworkListenerForLogin::handleOpened(tavol::Connection& connection)
{
    m_manager.setLastLoginInfo(m_accountToken, m_sessionToken);
    NetworkListener::handleOpened(connection);
    const PlatformPort& platform = FeaturePorts::get<PlatformPort>();
    const std::string version = platform.getServiceVersion();
    // Reads the leading decimal digits only: "12.3" gives 12, and text without a leading number
    // gives 0.
    const auto versionCode = static_cast<unsigned int>(std::strtoul(version.c_str(), nullptr, 10));
    m_pContract->C_GMCL_TW_ACCOUNT_LOGIN_REQ(m_accountToken.c_str(), m_sessionToken.c_str(),
                                             GmClProto::e_VarnisaClientType::QLD_CT_ANDROID, versionCode,
                                             platform.getAccessToken().c_str());
    m_manager.awaitAccountLoginAnswer();
}

} // namespace jqv
