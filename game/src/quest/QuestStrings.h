#pragma once

#include "protocol/battle_quest/t_QuestStringArray.h"

#include <string>
#include <vector>

namespace jqv::quest {

// The texts of a protocol string list, in order.
inline std::vector<std::string> toStrings(const GmClProto::t_QuestStringArray& strings)
{
    std::vector<std::string> texts;
    for (const auto& string : strings.get()) {
        texts.emplace_back(string.data.begin(), string.data.end());
    }
    return texts;
}

} // namespace jqv::quest
