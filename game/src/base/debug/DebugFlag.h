#pragma once

#include <string>

namespace jqv::debug {

// Developer switches; nothing in the client turns one on.
enum class DebugFlag : unsigned {
    DrawBoundingBox = 0,
    PlayerPosInfo = 1,
    NetworkEventLog = 2,
    WebApiLogDetail = 3,
    ColorPanel = 4,
    DrawEncounterRange = 5,
    DrawEncounterRect = 6,
};

unsigned flagToIndex(DebugFlag flag);
// The flag's name; an unknown value is logged and gives an empty text.
std::string convertDebugFlagString(DebugFlag flag);

} // namespace jqv::debug
