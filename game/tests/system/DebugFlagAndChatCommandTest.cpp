/*
 * Tests the chat command list and the debug flags, both their names and their on/off state. The
 * list and the state are reached through static calls and outlive a test, so the tests that change
 * them end with an empty list and the flag switched off again.
 */
#include "LogCapture.h"

#include "base/debug/DebugFlag.h"
#include "base/debug/DebugFlagState.h"
#include "system/command/ChatCmdList.h"

#include "protocol/login_social_field/t_arrChatCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::debug::DebugFlag;
using jqv::debug::DebugFlagState;

// Builds the protocol's array in the order of the texts; an empty list gives an empty array.
GmClProto::t_arrChatCommand commandsOf(std::initializer_list<const char*> texts)
{
    GmClProto::t_arrChatCommand commands;
    for (const char* text : texts) {
        commands.add(GmClProto::t_ChatCommand(text));
    }
    return commands;
}

TEST(ChatCmdList, EachListReplacesTheWholeStore)
{
    jqv::ChatCmdList::set(commandsOf({"warp", "item", "level"}));
    EXPECT_EQ(jqv::ChatCmdList::get(), (std::vector<std::string>{"warp", "item", "level"}));
    // A shorter list follows a longer one on purpose: if set merely overwrote or appended entries,
    // "item" and "level" would still be there.
    jqv::ChatCmdList::set(commandsOf({"heal"}));
    EXPECT_EQ(jqv::ChatCmdList::get(), (std::vector<std::string>{"heal"}));
    jqv::ChatCmdList::set(commandsOf({}));
    EXPECT_TRUE(jqv::ChatCmdList::get().empty());
}

TEST(DebugFlag, NamesAndIndices)
{
    // The position in this list is the flag's number, so the order matters: NetworkEventLog is
    // third and has index 2.
    const std::vector<std::string> names{"DrawBoundingBox",  "PlayerPosInfo", "NetworkEventLog",
                                         "WebApiLogDetail",  "ColorPanel",    "DrawEncounterRange",
                                         "DrawEncounterRect"};
    for (unsigned index = 0; index < names.size(); ++index) {
        const auto flag = static_cast<DebugFlag>(index);
        EXPECT_EQ(jqv::debug::flagToIndex(flag), index);
        EXPECT_EQ(jqv::debug::convertDebugFlagString(flag), names[index]);
    }
}

TEST(DebugFlag, AnUnknownFlagIsLoggedAndHasNoName)
{
    jqv::log::LogOptions options;
    options.filterLogLevel = "console";
    LogCapture capture(options);
    // The named flags run from 0 to 6, so 7 is the first value without a name. The capture has to
    // exist before this call to catch its message.
    EXPECT_EQ(jqv::debug::convertDebugFlagString(static_cast<DebugFlag>(7)), "");
    EXPECT_TRUE(capture.contains("[ debug ] unknown debug flag."));
}

TEST(DebugFlagState, AllOffAtStartAndOneBitPerFlag)
{
    // Expects that nothing in the same process has left a flag on, which is why the test switches
    // its own flag off at the end.
    for (unsigned index = 0; index <= 6; ++index) {
        EXPECT_FALSE(DebugFlagState::isEnabled(static_cast<DebugFlag>(index))) << index;
    }
    DebugFlagState::setEnabled(DebugFlag::NetworkEventLog, true);
    EXPECT_TRUE(DebugFlagState::isEnabled(DebugFlag::NetworkEventLog));
    // PlayerPosInfo has index 1, next to the bit just set, so a write that touched a neighbouring
    // bit would show here.
    EXPECT_FALSE(DebugFlagState::isEnabled(DebugFlag::PlayerPosInfo));
    // Flag 34 shares bit 2 with NetworkEventLog.
    EXPECT_TRUE(DebugFlagState::isEnabled(static_cast<DebugFlag>(34)));
    DebugFlagState::setEnabled(DebugFlag::NetworkEventLog, false);
    EXPECT_FALSE(DebugFlagState::isEnabled(DebugFlag::NetworkEventLog));
}

} // namespace
