#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/memory/Containers.h"
#include "corelib/net/system/SystemContractId.h"

#include <functional>

namespace tavol {
class Connection;
}

namespace System {

// What both sides' senders share: one procedure is encoded into the connection's send work
// buffer under its mutex and handed on as one unit of the System contract.
class SystemSender {
public:
    using Destinations = tavol::set<unsigned int>;
    using Generate = std::function<void(tavol::Buffer&)>;

    // Contracts of the same form (the overlay's) send under their own id.
    explicit SystemSender(unsigned int contractId = SYSTEM_CONTRACT_ID) : m_contractId(contractId) {}
    virtual ~SystemSender() = default;

    void send(tavol::Connection* connection, const Destinations& destinations, tavol::Buffer& buffer,
              bool encryption);
    // Failures are logged under "PROTOCOL SEND" with the procedure's name; nothing is sent then.
    void sendProcedure(tavol::Connection* connection, const Destinations& destinations, const char* procedure,
                       const Generate& generate);

private:
    unsigned int m_contractId;
};

} // namespace System
