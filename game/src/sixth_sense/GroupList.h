#pragma once

#include "sixth_sense/Group.h"

#include <vector>

namespace jqv::sixth_sense {

// The groups in the order the server sent them.
class GroupList {
public:
    GroupList() = default;
    virtual ~GroupList() = default;
    GroupList(const GroupList&) = delete;
    GroupList& operator=(const GroupList&) = delete;

    const Group& add(Group&& group);
    void clear() { m_groups.clear(); }
    const std::vector<Group>& getGroups() const { return m_groups; }

private:
    std::vector<Group> m_groups;
};

} // namespace jqv::sixth_sense
