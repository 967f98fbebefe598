/*
 * Forwards the index's calls to the QxanImpl object it owns, keeping that class out of the header.
 */
#include "flash/table/QxanTbl.h"

#include "flash/table/QxanTblQxanImpl.h"

namespace qxan {

QxanTbl::QxanTbl() : m_pImpl(std::make_unique<QxanImpl>())
{
}

// Defaulted here because unique_ptr needs the complete QxanImpl to delete it.
QxanTbl::~QxanTbl() = default;

int QxanTbl::initialize(const char* path)
{
    return m_pImpl->initialize(path);
}

int QxanTbl::getPlayTime(const char* name) const
{
    return m_pImpl->getPlayTime(name);
}

const std::vector<LabelInfo>& QxanTbl::getLabels(const char* name) const
{
    return m_pImpl->getLabels(name);
}

} // namespace qxan
