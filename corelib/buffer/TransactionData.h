#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/memory/Containers.h"
#include "corelib/property/PropertyList.h"

namespace tavol {

// One unit on its way through a connection's transport: the payload bytes,
// header properties ("ContractId", "ForceSend", "Encryption") and the task ids
// of the connections it goes to (none: the connection that sends it). The
// three standard properties live in the unit and are embedded in its header,
// so a unit is built and copied without heap work for its header.
class TransactionData {
public:
    explicit TransactionData(unsigned int capacity);
    // The payload is a copy of the buffer's used bytes.
    explicit TransactionData(const Buffer& payload);
    // The payload holds exactly these bytes.
    TransactionData(const unsigned char* bytes, unsigned int size);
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
    // Embeds property under name unless the name is present; an embedded one
    // starts again from initial.
    template <class T>
    void embedHeaderProperty(const StringSymbol& name, GeneralProperty<T>& property,
                             const typename PropertyTraits<T>::ElementType& initial);
    void copyHeader(const TransactionData& other);
    // This unit's property that stands where the other unit's embedded one does, or null.
    Property* ownCounterpart(const TransactionData& other, const Property* property);

    // Declared ahead of the header, which refers to them until it is destroyed.
    GeneralProperty<unsigned int> m_contractId{0u, 1};
    GeneralProperty<bool> m_forceSend{false, 1};
    GeneralProperty<bool> m_encryption{false, 1};
    PropertyList m_header;
    Buffer m_payload;
    tavol::set<unsigned int> m_destinations;
};

} // namespace tavol
