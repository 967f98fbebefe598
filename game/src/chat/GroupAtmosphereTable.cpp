/*
 * Turns a downloaded label table into an in-memory list of ids and labels, and answers lookups by
 * scanning it from the front.
 */
#include "chat/GroupAtmosphereTable.h"

#include "chat/GroupLabelEntries.h"

namespace jqv::chat {

std::shared_ptr<GroupAtmosphereTable> GroupAtmosphereTable::create(const json11::Json& json)
{
    auto pTable = std::make_shared<GroupAtmosphereTable>();
    return pTable->init(json) ? pTable : nullptr;
}

bool GroupAtmosphereTable::init(const json11::Json& json)
{
    GroupLabelEntries entries;
    if (!readGroupLabelEntries(json, entries)) {
        return false;
    }
    // Cleared after the read has succeeded, so a value that is not an array leaves the earlier
    // labels in place.
    m_infos.clear();
    for (auto& entry : entries) {
        m_infos.push_back({entry.first, std::move(entry.second)});
    }
    return true;
}

GroupAtmosphereTable::AtmosphereInfo GroupAtmosphereTable::getInfo(unsigned id) const
{
    for (const AtmosphereInfo& info : m_infos) {
        if (info.id == id) {
            return info;
        }
    }
    return {};
}

} // namespace jqv::chat
