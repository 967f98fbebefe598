/*
 * Counts only selected entries, so a list of 5 entries with none selected is empty with a count of
 * 0, as is a destroyed list.
 */
#include "sixth_sense/ui/layout/ListViewContainer.h"

#include "sixth_sense/List.h"

namespace jqv::sixth_sense {

bool ListViewContainer::isEmpty() const
{
    const std::shared_ptr<List> pList = m_pList.lock();
    return !pList || pList->getEntries().empty() || pList->getSelectedCount() == 0;
}

std::uint32_t ListViewContainer::getDataCount() const
{
    const std::shared_ptr<List> pList = m_pList.lock();
    return pList ? static_cast<std::uint32_t>(pList->getSelectedCount()) : 0;
}

} // namespace jqv::sixth_sense
