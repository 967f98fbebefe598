/*
 * Sends the zone-in request as soon as its connection opens, and leaves the old primary session
 * open beside it.
 */
#include "network/NetworkListenerForZonein.h"

#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/port/PlatformPort.h"

#include "protocol/common/e_VarnisaClientType.h"
#include "protocol/login_social_field/t_WarpUID.h"

namespace jqv {

NetworkListenerForZonein::NetworkListenerForZonein(NetworkManager& manager, int warpIdHigh, int warpIdLow)
    : NetworkListener(manager), m_warpIdHigh(warpIdHigh), m_warpIdLow(warpIdLow)
{
}

void NetworkListenerForZonein::handleOpened(tavol::Connection& connection)
{
    NetworkListener::handleOpened(connection);
    // Read at the opening, so the request carries the platform's values of that moment. Strings
    // returned as temporaries would still live until the request call below has returned.
    const PlatformPort& platform = FeaturePorts::get<PlatformPort>();
    const GmClProto::e_VarnisaClientType clientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID);
    m_pContract->C_GMCL_TW_ZONEIN_REQ(GmClProto::t_WarpUID(m_warpIdHigh, m_warpIdLow),
                                      platform.getOpenID().c_str(), clientType,
                                      platform.getAccessToken().c_str());
}

} // namespace jqv
