/*
 * Declares the model that gathers the session's shared parts, the equipped ids and the named
 * filter and sort builders. The constructor creates the parts and fills the two maps; after that
 * the class offers no way to replace a part or alter a map, and setEquipped is its one setter. The
 * parts themselves stay mutable through the pointers handed out.
 */
#pragma once

#include "sixth_sense/FilterFunction.h"
#include "sixth_sense/GroupList.h"
#include "sixth_sense/HandBonusTable.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/SortFunction.h"
#include "sixth_sense/SrcCache.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

namespace jqv::sixth_sense {

using FilterFunctions = std::unordered_map<std::string, FilterBuilder>;
using SortFunctions = std::unordered_map<std::string, SortBuilder>;

// The process-wide sixth-sense model of one game session. Its parts may outlive it in the views that
// hold them; its pipelines deliver nothing once it is gone.
class SixthSenseImpl {
public:
    SixthSenseImpl();
    ~SixthSenseImpl();
    SixthSenseImpl(const SixthSenseImpl&) = delete;
    SixthSenseImpl& operator=(const SixthSenseImpl&) = delete;

    const std::shared_ptr<ItemContainer>& getItemContainer() const { return m_pItemContainer; }
    const std::shared_ptr<GroupList>& getGroupList() const { return m_pGroupList; }
    const std::shared_ptr<HandBonusTable>& getHandBonusTable() const { return m_pHandBonusTable; }
    const std::shared_ptr<SrcCache>& getSrcCache() const { return m_pSrcCache; }
    ID getEquipped(EquippedRegion region) const;
    void setEquipped(EquippedRegion region, ID id);
    const FilterFunctions& getFilterFunctions() const { return m_filters; }
    const SortFunctions& getSortFunctions() const { return m_sorts; }

private:
    std::shared_ptr<ItemContainer> m_pItemContainer;
    std::shared_ptr<GroupList> m_pGroupList;
    std::shared_ptr<HandBonusTable> m_pHandBonusTable;
    std::shared_ptr<SrcCache> m_pSrcCache;
    // Indexed by the numeric value of EquippedRegion, and zeroed so that each region starts with
    // none equipped.
    std::array<ID, kEquippedRegionCount> m_equipped{};
    // Keyed by the name an instance reports for itself, so renaming a filter or sort changes the
    // key it is found under.
    FilterFunctions m_filters;
    SortFunctions m_sorts;
};

} // namespace jqv::sixth_sense
