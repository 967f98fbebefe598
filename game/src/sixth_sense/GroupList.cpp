/*
 * Appends groups to a vector; the returned reference may dangle after the next add() or clear().
 */
#include "sixth_sense/GroupList.h"

namespace jqv::sixth_sense {

const Group& GroupList::add(Group&& group)
{
    m_groups.push_back(std::move(group));
    return m_groups.back();
}

} // namespace jqv::sixth_sense
