#pragma once

#include <cstdint>
#include <vector>

namespace jqv {

// One quest that other characters started lately, as the community answers it.
struct QuestRecentStartInfoOne {
    int questID = 0;
    std::vector<std::uint64_t> cuids;
    // The board of the quest's chapter; 0 until the chapter is known.
    int targetBoard = 0;
};

} // namespace jqv
