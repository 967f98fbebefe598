#pragma once

#include "item/status/BasicStatus.h"

namespace jqv {

// What a status view model shows: the values and their differences to the other item.
struct StatusParameter {
    common::gmcl::BasicStatus value;
    common::gmcl::BasicStatus diff;
};

} // namespace jqv
