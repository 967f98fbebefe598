#pragma once

#include <string>

namespace jqv::quest {

// A "quest_texts" entry; empty when the table has none.
std::string questText(const char* pKey);

// The clear count line of a quest: with its upper limit when the quest has one (a limit below 1
// means none). The formats come with the downloaded texts and are filled checked.
std::string clearCountText(int clears, int upperLimit);

} // namespace jqv::quest
