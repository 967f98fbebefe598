/*
 * Builds the list of sort orders from a JSON array, skipping an unusable element instead of
 * rejecting the whole array. create runs init on a new table and returns null when init refuses
 * the value.
 */
#include "chat/GroupSortTable.h"

#include "base/json11/Json.h"
#include "chat/GroupLabelEntries.h"

namespace jqv::chat {

std::shared_ptr<GroupSortTable> GroupSortTable::create(const json11::Json& json)
{
    auto pTable = std::make_shared<GroupSortTable>();
    return pTable->init(json) ? pTable : nullptr;
}

bool GroupSortTable::init(const json11::Json& json)
{
    // Tested before the clear, so a bad value leaves earlier entries alone, while an empty array
    // removes them.
    if (!json.is_array()) {
        return false;
    }
    m_sortInfos.clear();
    for (const json11::Json& element : json.array_items()) {
        unsigned id = 0;
        // json11 returns a null value for a missing key, so the type checks below cover absent
        // keys too.
        const json11::Json& label = element["label"];
        const json11::Json& descendable = element["descendable"];
        const json11::Json& ascendable = element["ascendable"];
        if (!readGroupTableId(element["id"], id) || !label.is_string() || !descendable.is_bool() ||
            !ascendable.is_bool()) {
            continue;
        }
        if (!descendable.bool_value() && !ascendable.bool_value()) {
            continue;
        }
        m_sortInfos.emplace_back(id, label.string_value(), descendable.bool_value(), ascendable.bool_value());
    }
    return true;
}

} // namespace jqv::chat
