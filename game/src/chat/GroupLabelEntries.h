#pragma once

#include <string>
#include <utility>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv::chat {

using GroupLabelEntries = std::vector<std::pair<unsigned, std::string>>;

// The (id, label) pairs of a label table answer, in array order. False, leaving `entries` as it
// was, when the value is not an array. An element is skipped unless "id" is a number within the
// unsigned 32-bit range (truncated to its integer) and "label" a string.
bool readGroupLabelEntries(const json11::Json& json, GroupLabelEntries& entries);

// True when "id" holds a finite number in [0, 2^32 - 1]; `id` then takes its integer part.
bool readGroupTableId(const json11::Json& value, unsigned& id);

} // namespace jqv::chat
