/*
 * Sets a contract's id, either as passed or computed from its name.
 */
#include "corelib/net/Contract.h"

#include "corelib/checksum/CRC32.h"

namespace tavol {

Contract::Contract(unsigned int id) : m_contractId(id)
{
}

Contract::Contract(const tavol::string& name)
    : m_contractId(CRC32::getInstance().update(name.c_str(), static_cast<unsigned int>(name.size())))
{
    // The fixed format keeps a percent sign in the name literal.
    m_name.format("%s", name.c_str());
}

Contract::~Contract() = default;

} // namespace tavol
