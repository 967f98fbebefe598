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

TransactionData::TransactionData(const TransactionData& other)
    : m_header(other.m_header), m_payload(other.m_payload), m_destinations(other.m_destinations)
{
}

void TransactionData::initializeHeader()
{
    addHeaderProperty(contractIdKey(), new GeneralProperty<unsigned int>(0u, 1));
    addHeaderProperty(forceSendKey(), new GeneralProperty<bool>(false, 1));
    addHeaderProperty(encryptionKey(), new GeneralProperty<bool>(false, 1));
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

void TransactionData::addHeaderProperty(const StringSymbol& name, Property* property)
{
    if (!m_header.addProperty(name, property)) {
        delete property;
    }
}

} // namespace tavol
