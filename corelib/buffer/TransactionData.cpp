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
    addHeaderProperty("ContractId", new GeneralProperty<unsigned int>(0u, 1));
    addHeaderProperty("ForceSend", new GeneralProperty<bool>(false, 1));
    addHeaderProperty("Encryption", new GeneralProperty<bool>(false, 1));
}

void TransactionData::addHeaderProperty(const char* name, Property* property)
{
    if (!m_header.addProperty(StringSymbol(name), property)) {
        delete property;
    }
}

} // namespace tavol
