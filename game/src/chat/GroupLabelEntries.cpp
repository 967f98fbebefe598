/*
 * Checks a downloaded label table element by element and keeps the usable id and label pairs.
 */
#include "chat/GroupLabelEntries.h"

#include "base/json11/Json.h"

#include <cmath>
#include <limits>

namespace jqv::chat {

bool readGroupTableId(const json11::Json& value, unsigned& id)
{
    if (!value.is_number()) {
        return false;
    }
    const double number = value.number_value();
    // A downloaded id outside the range would make the conversion undefined.
    if (!std::isfinite(number) || number < 0.0 ||
        number >= static_cast<double>(std::numeric_limits<unsigned>::max()) + 1.0) {
        return false;
    }
    // The cast drops the fraction: 7.9 gives 7, and 4294967295.5 is still below the bound and
    // gives 4294967295.
    id = static_cast<unsigned>(number);
    return true;
}

bool readGroupLabelEntries(const json11::Json& json, GroupLabelEntries& entries)
{
    if (!json.is_array()) {
        return false;
    }
    entries.clear();
    for (const json11::Json& element : json.array_items()) {
        unsigned id = 0;
        const json11::Json& label = element["label"];
        if (readGroupTableId(element["id"], id) && label.is_string()) {
            entries.emplace_back(id, label.string_value());
        }
    }
    // An empty array, or one whose elements were all skipped, is a success with no entries.
    return true;
}

} // namespace jqv::chat
