#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/memory/Containers.h"
#include "corelib/property/PropertyList.h"

namespace tavol {

// One unit on its way through a connection's transport: the payload bytes,
// header properties ("ContractId", "ForceSend", "Encryption") and the task ids
// of the connections it goes to (none: the connection that sends it).
class TransactionData {
public:
    explicit TransactionData(unsigned int capacity);
    // The payload is a copy of the buffer's used bytes.
    explicit TransactionData(const Buffer& payload);
    // Copies the header as it is, without initialising it again.
    TransactionData(const TransactionData& other);
    TransactionData& operator=(const TransactionData&) = delete;

    // Adds "ContractId" (u32 0), "ForceSend" (false) and "Encryption" (false);
    // a property already present keeps its value.
    void initializeHeader();

    // The names of the header properties.
    static const StringSymbol& contractIdKey();
    static const StringSymbol& forceSendKey();
    static const StringSymbol& encryptionKey();

    PropertyList& getHeader() { return m_header; }
    const PropertyList& getHeader() const { return m_header; }
    Buffer& getPayload() { return m_payload; }
    const Buffer& getPayload() const { return m_payload; }
    tavol::set<unsigned int>& getDestinations() { return m_destinations; }
    const tavol::set<unsigned int>& getDestinations() const { return m_destinations; }

private:
    void addHeaderProperty(const StringSymbol& name, Property* property);

    PropertyList m_header;
    Buffer m_payload;
    tavol::set<unsigned int> m_destinations;
};

} // namespace tavol
