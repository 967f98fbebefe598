#pragma once

#include "corelib/foundation/String.h"
#include "corelib/memory/Containers.h"
#include "corelib/memory/MemObject.h"

namespace tavol {

class Connection;
class TransactionData;

// A protocol endpoint on a connection, known by its 32-bit contract id.
class Contract : public MemObject {
public:
    explicit Contract(unsigned int id);
    // The id is the library's checksum of the name; contracts that a peer knows by a fixed id
    // are built with that id instead.
    explicit Contract(const tavol::string& name);
    virtual ~Contract();

    Contract(const Contract&) = delete;
    Contract& operator=(const Contract&) = delete;

    // Decodes the unit's payload and calls the receiver.
    virtual void receiveSendDataMessage(TransactionData& unit) = 0;

    unsigned int getContractId() const { return m_contractId; }
    const char* getName() const { return m_name.c_str(); }
    Connection* getConnection() const { return m_pConnection; }
    void setConnection(Connection* connection) { m_pConnection = connection; }

private:
    Connection* m_pConnection = nullptr;
    foundation::String<256u> m_name;
    unsigned int m_contractId;
};

} // namespace tavol
