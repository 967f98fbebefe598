/*
 * Maps debug flags to bit indices and names.
 */
#include "base/debug/DebugFlag.h"

#include "base/logging/Log.h"

namespace jqv::debug {

unsigned flagToIndex(DebugFlag flag)
{
    // The enumerator values are the indices, so renumbering them moves the bits DebugFlagState
    // uses.
    return static_cast<unsigned>(flag);
}

std::string convertDebugFlagString(DebugFlag flag)
{
    // Without a default label, compilers can warn about an enumerator lacking a case; a value such
    // as 7 drops through to the log.
    switch (flag) {
    case DebugFlag::DrawBoundingBox:
        return "DrawBoundingBox";
    case DebugFlag::PlayerPosInfo:
        return "PlayerPosInfo";
    case DebugFlag::NetworkEventLog:
        return "NetworkEventLog";
    case DebugFlag::WebApiLogDetail:
        return "WebApiLogDetail";
    case DebugFlag::ColorPanel:
        return "ColorPanel";
    case DebugFlag::DrawEncounterRange:
        return "DrawEncounterRange";
    case DebugFlag::DrawEncounterRect:
        return "DrawEncounterRect";
    }
    log::push(log::DebugChannel, log::Warning, "[ debug ] unknown debug flag.");
    return {};
}

} // namespace jqv::debug
