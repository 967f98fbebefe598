#pragma once

#include <cstdint>

namespace jqv::chat {

// The orders a group search may ask for.
class GroupSortTable {
public:
    struct SortInfo {
        static constexpr std::uint32_t kInvalidID = 0xFFFFFFFF;

        static bool isValid(std::uint32_t id) { return id != kInvalidID; }
    };
};

} // namespace jqv::chat
