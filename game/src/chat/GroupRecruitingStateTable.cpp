/*
 * Keeps the recruiting-state labels of a downloaded table and finds them by id with a scan from
 * the front.
 */
#include "chat/GroupRecruitingStateTable.h"

#include "chat/GroupLabelEntries.h"

namespace jqv::chat {

std::shared_ptr<GroupRecruitingStateTable> GroupRecruitingStateTable::create(const json11::Json& json)
{
    auto pTable = std::make_shared<GroupRecruitingStateTable>();
    return pTable->init(json) ? pTable : nullptr;
}

bool GroupRecruitingStateTable::init(const json11::Json& json)
{
    // Read into a local list first, so m_infos is touched only once the value has proved to be an
    // array; the labels are then moved over.
    GroupLabelEntries entries;
    if (!readGroupLabelEntries(json, entries)) {
        return false;
    }
    m_infos.clear();
    for (auto& entry : entries) {
        m_infos.push_back({entry.first, std::move(entry.second)});
    }
    return true;
}

GroupRecruitingStateTable::StateInfo GroupRecruitingStateTable::getInfo(unsigned id) const
{
    for (const StateInfo& info : m_infos) {
        if (info.id == id) {
            return info;
        }
    }
    return {};
}

} // namespace jqv::chat
