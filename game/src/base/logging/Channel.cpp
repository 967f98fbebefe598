/*
 * Prints a log channel as its name. The enumerator's value serves directly as the index into a
 * fixed table, so the table's order must follow the enum in Channel.h. A value beyond the table
 * prints as a number instead of reading past the end. The console and file formatters in
 * LogSinks.cpp come through this operator when they write a record's channel.
 */
#include "base/logging/Channel.h"

#include <array>

namespace jqv::log {

namespace {

// Entry 0 is Unknown and entry 49 is SixthSense, in the order of the enum. A channel added there
// needs its name at the same position here and the size raised with it. Too many names for the
// size do not compile, but too few leave null pointers at the end, which must not be streamed, and
// two swapped names compile and print the wrong area.
constexpr std::array<const char*, 50> kChannelNames = {"Unknown",
                                                       "System",
                                                       "FileSystem",
                                                       "Network",
                                                       "Web",
                                                       "Auth",
                                                       "Patch",
                                                       "Resource",
                                                       "Graphics",
                                                       "Gui",
                                                       "Sound",
                                                       "Scene",
                                                       "Platform",
                                                       "InAppPurchase",
                                                       "PushNotification",
                                                       "Location",
                                                       "Ad",
                                                       "Flash",
                                                       "Avatar",
                                                       "Contents",
                                                       "Activity",
                                                       "Application",
                                                       "Battle",
                                                       "Character",
                                                       "Chat",
                                                       "Community",
                                                       "DebugChannel",
                                                       "Emotion",
                                                       "Field",
                                                       "Fusion",
                                                       "Gacha",
                                                       "Garage",
                                                       "Gift",
                                                       "Handover",
                                                       "Hud",
                                                       "InformationChannel",
                                                       "Item",
                                                       "Mercenary",
                                                       "Movement",
                                                       "Npc",
                                                       "OtherPage",
                                                       "Quest",
                                                       "Shop",
                                                       "Skit",
                                                       "Tips",
                                                       "Tutorial",
                                                       "Utility",
                                                       "WarningContents",
                                                       "Warp",
                                                       "SixthSense"};

} // namespace

// Being an exact match, this overload is preferred to the built-in printing of an unscoped enum as
// an integer.
std::ostream& operator<<(std::ostream& out, Channel channel)
{
    // The enum's underlying type is unsigned, so one comparison covers the whole range: 49 still
    // finds a name, 50 does not.
    if (channel < kChannelNames.size()) {
        return out << kChannelNames[channel];
    }
    // The cast is needed, as streaming the Channel itself would call this operator again without
    // end.
    return out << static_cast<unsigned>(channel);
}

} // namespace jqv::log
