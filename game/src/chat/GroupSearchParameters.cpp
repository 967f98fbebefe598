/*
 * Encodes the search settings as JSON members without the outer braces. Both encoders build an
 * object, add the filters in the same way and finish in membersOf; the page-count form leaves out
 * the page and the order.
 */
#include "chat/GroupSearchParameters.h"

namespace jqv::chat {

namespace {

std::string membersOf(const json11::Json::object& object)
{
    // For the object {"v": 1}, 8 characters long, substr(1, 6) returns "v": 1.
    std::string text = json11::Json(object).dump();
    // The braces go: the requester writes the members after its own.
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

double flag(bool value)
{
    return value ? 1.0 : 0.0;
}

} // namespace

std::string GroupSearchParameters::toJson() const
{
    json11::Json::object object{{"p", static_cast<double>(m_page)}, {"v", flag(m_isExcludeMaxMemberCount)}};
    addJsonObjectSort(object);
    addJsonObjectFilter(object);
    return membersOf(object);
}

std::string GroupSearchParameters::toJsonForPageNumRequest() const
{
    json11::Json::object object{{"v", flag(m_isExcludeMaxMemberCount)}};
    addJsonObjectFilter(object);
    return membersOf(object);
}

void GroupSearchParameters::addJsonObjectSort(json11::Json::object& object) const
{
    // Number and direction go together: without a valid sort number the direction is not sent
    // either.
    if (GroupSortTable::SortInfo::isValid(m_sortId)) {
        object["o"] = static_cast<double>(m_sortId);
        object["d"] = flag(m_isDescending);
    }
}

void GroupSearchParameters::addJsonObjectFilter(json11::Json::object& object) const
{
    json11::Json::array filters;
    for (const GroupFilterTable::Filter* pFilter : {&m_atmosphereFilter, &m_recruitingStateFilter}) {
        if (pFilter->isValid()) {
            filters.push_back(pFilter->toJson());
        }
    }
    // Set even when neither filter is valid, giving an empty array instead of a missing key.
    object["f"] = filters;
}

} // namespace jqv::chat
