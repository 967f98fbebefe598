#pragma once

#include "base/logging/Log.h"
#include "system/localize/LocalizeText.h"

#include <map>
#include <utility>
#include <vector>

namespace jqv::garage {

// The garage lists' label texts of one table ("selected", "line" and "path" per key), by type; a key
// without either text is kept and logged, naming the table's `kind` ("filter" or "sort").
template <class Type, class LabelInfo>
std::map<Type, LabelInfo>
readLabelTable(const char* table, const std::vector<std::pair<Type, const char*>>& keys, const char* kind)
{
    std::map<Type, LabelInfo> labels;
    const json11::Json& entries = LocalizeText::get(table)[table];
    if (!entries.is_object()) {
        return labels;
    }
    for (const auto& [type, key] : keys) {
        const json11::Json& entry = entries[key];
        LabelInfo label{type, entry["selected"].string_value(), entry["line"].string_value(),
                        entry["path"].string_value()};
        if (label.line.empty() && label.selected.empty()) {
            log::push(log::Garage, log::Error, "[ garage ][ error ] not exist %s setting. value : %s", kind,
                      key);
        }
        labels.emplace(type, std::move(label));
    }
    return labels;
}

} // namespace jqv::garage
