#pragma once

#include "chat/GroupFilterTable.h"
#include "chat/GroupSortTable.h"

#include <cstdint>
#include <map>
#include <string>

namespace jqv::chat {

// What a group search asks for: the page, the order, the two filters and whether full groups are
// left out. Encoded anew for each request as the members the requester splices into its question.
class GroupSearchParameters {
public:
    GroupSearchParameters() = default;
    GroupSearchParameters(const GroupSearchParameters&) = default;
    GroupSearchParameters& operator=(const GroupSearchParameters&) = default;
    virtual ~GroupSearchParameters() = default;

    std::uint32_t getPage() const { return m_page; }
    void setPage(std::uint32_t page) { m_page = page; }
    void resetPage() { m_page = 0; }
    bool isExcludeMaxMemberCount() const { return m_isExcludeMaxMemberCount; }
    void setExcludeMaxMemberCount(bool exclude) { m_isExcludeMaxMemberCount = exclude; }
    std::uint32_t getSortID() const { return m_sortId; }
    void setSortID(std::uint32_t id) { m_sortId = id; }
    bool isDescending() const { return m_isDescending; }
    void setDescending(bool descending) { m_isDescending = descending; }
    const GroupFilterTable::Filter& getAtmosphereFilter() const { return m_atmosphereFilter; }
    void setAtmosphereFilter(const GroupFilterTable::Filter& filter) { m_atmosphereFilter = filter; }
    const GroupFilterTable::Filter& getRecruitingStateFilter() const { return m_recruitingStateFilter; }
    void setRecruitingStateFilter(const GroupFilterTable::Filter& filter)
    {
        m_recruitingStateFilter = filter;
    }
    void reset() { *this = GroupSearchParameters(); }

    // The search members without the braces: "d", "f", "o", "p", "v" in json11's key order.
    std::string toJson() const;
    // The page-count members: "f" and "v".
    std::string toJsonForPageNumRequest() const;

private:
    void addJsonObjectSort(std::map<std::string, json11::Json>& object) const;
    void addJsonObjectFilter(std::map<std::string, json11::Json>& object) const;

    std::uint32_t m_page = 0;
    bool m_isExcludeMaxMemberCount = false;
    std::uint32_t m_sortId = GroupSortTable::SortInfo::kInvalidID;
    bool m_isDescending = false;
    GroupFilterTable::Filter m_atmosphereFilter;
    GroupFilterTable::Filter m_recruitingStateFilter;
};

} // namespace jqv::chat
