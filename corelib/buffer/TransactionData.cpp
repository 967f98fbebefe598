#include "corelib/buffer/TransactionData.h"

#include "corelib/object/StringSymbol.h"
#include "corelib/property/GeneralProperty.h"

namespace tavol {

TransactionData::TransactionData(unsigned int capacity) : m_payload(capacity)
{
    initializeHeader();
}

TransactionData::TransactionData(const Buffer& payload) : m_payload(payload)
{
    initializeHeader();
}

TransactionData::TransactionData(const unsigned char* bytes, unsigned int size) : m_payload(bytes, size)
{
    initializeHeader();
}

TransactionData::TransactionData(const TransactionData& other)
    : m_payload(other.m_payload), m_destinations(other.m_destinations)
{
    copyHeader(other);
}

void TransactionData::initializeHeader()
{
    embedHeaderProperty<unsigned int>(contractIdKey(), m_contractId, 0u);
    embedHeaderProperty<bool>(forceSendKey(), m_forceSend, false);
    embedHeaderProperty<bool>(encryptionKey(), m_encryption, false);
}

template <class T>
void TransactionData::embedHeaderProperty(const StringSymbol& name, GeneralProperty<T>& property,
                                          const typename PropertyTraits<T>::ElementType& initial)
{
    if (m_header.isExistProperty(name) || m_header.isEmbedded(&property)) {
        return;
    }
    property.setValue(initial);
    m_header.addEmbeddedProperty(name, &property);
}

// The copy holds the same names and values: the other unit's embedded properties
// become this unit's own, any other property a clone.
void TransactionData::copyHeader(const TransactionData& other)
{
    for (const auto& entry : other.m_header.getProperties()) {
        if (Property* own = ownCounterpart(other, entry.second)) {
            m_header.addEmbeddedProperty(entry.first, own);
        } else {
            m_header.addProperty(entry.first, entry.second->clone());
        }
    }
}

Property* TransactionData::ownCounterpart(const TransactionData& other, const Property* property)
{
    if (property == &other.m_contractId) {
        m_contractId.setValue(*other.m_contractId.getValue());
        return &m_contractId;
    }
    if (property == &other.m_forceSend) {
        m_forceSend.setValue(*other.m_forceSend.getValue());
        return &m_forceSend;
    }
    if (property == &other.m_encryption) {
        m_encryption.setValue(*other.m_encryption.getValue());
        return &m_encryption;
    }
    return nullptr;
}

const StringSymbol& TransactionData::contractIdKey()
{
    static const StringSymbol key("ContractId");
    return key;
}

const StringSymbol& TransactionData::forceSendKey()
{
    static const StringSymbol key("ForceSend");
    return key;
}

const StringSymbol& TransactionData::encryptionKey()
{
    static const StringSymbol key("Encryption");
    return key;
}

} // namespace tavol
