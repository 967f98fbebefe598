#pragma once

#include <cstdint>

namespace jqv::field {

// The kind of move marker a tap shows.
enum MarkerType : std::int32_t {
    kMarkerDestination = 0,
    kMarkerNoMovement = 1,
    kMarkerSubstitute = 2,
    kMarkerTypeCount = 3,
};

} // namespace jqv::field
