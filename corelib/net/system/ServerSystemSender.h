#pragma once

#include "corelib/net/system/SystemSender.h"

namespace System {

class ServerSystemSender : public SystemSender {
public:
    void ping_Response(tavol::Connection* connection, const Destinations& destinations,
                       unsigned int clientTime, unsigned int serverTime);
    void completePreparation(tavol::Connection* connection, const Destinations& destinations);
};

} // namespace System
