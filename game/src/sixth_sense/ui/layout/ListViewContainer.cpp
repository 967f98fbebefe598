#include "sixth_sense/ui/layout/ListViewContainer.h"

#include "sixth_sense/List.h"

namespace jqv::sixth_sense {

bool ListViewContainer::isEmpty() const
{
    const std::shared_ptr<List> pList = m_pList.lock();
    if (!pList || pList->getEntries().empty()) {
        return true;
    }
    const List::Selection selection = pList->selectItems();
    return selection.begin() == selection.end();
}

std::uint32_t ListViewContainer::getDataCount() const
{
    const std::shared_ptr<List> pList = m_pList.lock();
    if (!pList) {
        return 0;
    }
    std::uint32_t count = 0;
    for (const ListItem& entry : pList->selectItems()) {
        static_cast<void>(entry);
        ++count;
    }
    return count;
}

} // namespace jqv::sixth_sense
