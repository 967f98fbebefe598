/*
 * Copies the groups out of a group list and sorts the copy, leaving the list itself as it was.
 */
#include "sixth_sense/ui/layout/GroupListViewContainer.h"

#include "sixth_sense/GroupList.h"

#include <algorithm>

namespace jqv::sixth_sense {

GroupListViewContainer::GroupListViewContainer(const GroupList& groups) : m_groups(groups.getGroups())
{
    // Orders 5, 9, 5 become 9, 5, 5, with the first 5 still ahead of the second.
    std::stable_sort(m_groups.begin(), m_groups.end(), [](const Group& left, const Group& right) {
        return left.getOrder() > right.getOrder();
    });
}

} // namespace jqv::sixth_sense
