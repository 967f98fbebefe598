#pragma once

#include "corelib/net/system/SystemSender.h"

namespace System {

class ClientSystemSender : public SystemSender {
public:
    void ping(tavol::Connection* connection, const Destinations& destinations, unsigned int time);
};

} // namespace System
