#pragma once

#include "sixth_sense/Group.h"

#include "gui/ScrollDataContainer.h"

#include <cstdint>
#include <vector>

namespace jqv::sixth_sense {

class GroupList;

// The groups of a group list in display order: by descending order, groups of equal order as the
// list gives them.
class GroupListViewContainer final : public ScrollDataContainer {
public:
    explicit GroupListViewContainer(const GroupList& groups);

    bool isEmpty() const override { return m_groups.empty(); }
    std::uint32_t getDataCount() const override { return static_cast<std::uint32_t>(m_groups.size()); }
    const std::vector<Group>& getGroups() const { return m_groups; }

private:
    std::vector<Group> m_groups;
};

} // namespace jqv::sixth_sense
