// The start-up gives the team chat the own character's versus team while a match lasts.
#include "../../StartupFixture.h"

#include "character/OwnManager.h"
#include "chat/port/ChatOwnVersusPort.h"
#include "network/port/FeaturePorts.h"
#include "startup/adapters/chat/ChatOwnVersus.h"
#include "system/warp/WarpData.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ChatOwnVersus, TheTeamIsTheOwnVersusTeamFromItsInformationUntilTheWarpOut)
{
    StartupFixture startup;
    const jqv::ChatOwnVersusPort& port = jqv::FeaturePorts::get<jqv::ChatOwnVersusPort>();
    ASSERT_NE(dynamic_cast<const jqv::ChatOwnVersus*>(&port), nullptr);
    jqv::OwnManager& own = *jqv::OwnManager::getInstance();
    // The 7 is a marker: it must survive a query that returns false, which shows that the output
    // is written only on success.
    std::uint64_t team = 7;
    EXPECT_FALSE(port.getVersusTeamId(team));
    EXPECT_EQ(team, 7U) << "untouched outside a match";

    // A team of 0 is a valid answer, so the return value alone tells whether a match is on. The
    // first and last values use both 32-bit halves and would expose a shortened number.
    for (const std::uint64_t expected : {0x1200000034ULL, 0ULL, 0xffffffffffffffffULL}) {
        own.receivePvPInfo(1200, 3, expected, 4);
        EXPECT_TRUE(port.getVersusTeamId(team));
        EXPECT_EQ(team, expected);
    }
    // Beginning a warp is enough to end the match for the port.
    own.onWarpBegan(jqv::warp::WarpData());
    EXPECT_FALSE(port.getVersusTeamId(team));
    EXPECT_FALSE(startup.contains("ChatOwnVersusPort::"));
}

} // namespace
