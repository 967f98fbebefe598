// The one-battle run with pictures missing from the package: the characters' shadow, the background
// and the start curtain's opening; and the run without a readable motion table. The bout still loads,
// opens to commands, plays its events and ends with its result, and each missing file is logged once
// where it is wanted.
#include "../system/LogCapture.h"
#include "OneBattleFixture.h"

#include "flash/table/MotionTbl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace onebattle;

constexpr unsigned kMissingCurtain = 7;

class OneBattleMissingAssetsTest : public OneBattleEndToEndTest {
protected:
    OneBattleMissingAssetsTest()
    {
        for (const char* pPath : {"battle/shadow.png", "battle/field/bfd_000_000.png"}) {
            std::filesystem::remove(m_files.path() + "/package/" + pPath);
        }
        m_startProduction = kMissingCurtain;
    }

    std::size_t linesWith(const std::string& text) const
    {
        const std::vector<std::string> lines = m_log.lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
};

TEST_F(OneBattleMissingAssetsTest, TheBoutStillRunsToItsResultAndLogsEachMissingFileOnce)
{
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    EXPECT_TRUE(bout().isOperative());
    const std::uint64_t death = clock() + 500;
    sendDeathAndResult(death, death + 1000);
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END, 1));
    EXPECT_TRUE(character(kEnemy).isDead());
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE), 1u);
    EXPECT_EQ(linesWith("BoutBG: no background battle/field/bfd_000_000.png"), 1u);
    EXPECT_EQ(linesWith("BoutCharacterShadow: no shadow picture battle/shadow.png"), 2u) << "one a character";
    EXPECT_EQ(linesWith("Not found storage. : motion/battle/battlestart_07/battlestart_07.qxan"), 1u);
}

// The bout's load reads the motion table again when it is not loaded; here it cannot be read.
class OneBattleWithoutMotionTableTest : public OneBattleMissingAssetsTest {
protected:
    OneBattleWithoutMotionTableTest()
    {
        std::filesystem::remove(m_files.path() + "/package/system/motion.tbl");
        jqv::MotionTbl::terminate();
    }
};

TEST_F(OneBattleWithoutMotionTableTest, TheBoutCompletesItsInitialisationAndPlaysToItsResult)
{
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    EXPECT_FALSE(jqv::MotionTbl::isInitialied());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    const std::uint64_t death = clock() + 500;
    sendDeathAndResult(death, death + 1000);
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END, 1));
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE), 1u);
    EXPECT_EQ(linesWith("BoutSystem: the motion table cannot be read; no motions play"), 1u);
}

} // namespace
