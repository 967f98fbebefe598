#pragma once

#include "item/status/BasicStatus.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace jqv::fusion {

// One status line of the fusion result views: the names of its group and labels and the value it
// shows.
struct StatusRow {
    const char* group;
    const char* value;
    const char* diff;
    std::int32_t common::gmcl::BasicStatus::*field;
};

constexpr std::size_t kStatusRowCount = 14;

// The lines in the order shown; energy points and the resistances have none.
const std::array<StatusRow, kStatusRowCount>& statusRows();

} // namespace jqv::fusion
