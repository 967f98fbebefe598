// The one-battle run as a PvP bout: the server's stand-by and countdown events take the lobby from its
// black screen through the stand-by, with a plate for each fighter and the hint counting the seconds,
// to the countdown and the start, after which the plates slide away and the skill goes out as usual.
#include "OneBattleFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "battle/ui/CharacterTapHint.h"
#include "battle/ui/pvp/BoutLobby.h"
#include "battle/ui/pvp/PvPCountDownLabel.h"
#include "battle/ui/pvp/PvPLobbyCharacterInfo.h"
#include "battle/ui/pvp/PvPLobbyScreen.h"
#include "battle/ui/pvp/PvPStandByLabel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace onebattle;
using jqv::battlePvP::BoutLobby;
using jqv::battlePvP::PvPLobbyCharacterInfo;

// The helpers look up the lobby and its children afresh on each call, so a test sees the state of
// the current frame. They rest on a bout that already has a lobby, which here means waiting for
// `isPvP()` first.
class OneBattlePvPTest : public OneBattleEndToEndTest {
protected:
    OneBattlePvPTest()
    {
        DdsFileWriter plate = DdsFileWriter::rgba8(64, 32);
        // Four bytes for each of the 64 x 32 pixels, 8192 in all, each 255, which makes an opaque
        // white picture.
        plate.pixels.assign(4 * 64 * 32, 255);
        const std::string bytes = resourcetest::textOf(plate.bytes());
        resourcetest::StorageContents pictures;
        pictures.file("gui/Battle/pvp/bat_pvp_parts01.dds", bytes)
            .file("gui/Battle/pvp/bat_pvp_parts02.dds", bytes);
        // Installed in the constructor, so both pictures are in place before the test body enters
        // the battle.
        installPatch(pictures);
    }

    // Dereferences the pointer unchecked, so call it only once the bout has its lobby.
    BoutLobby& lobby() const { return *bout().getPvPLobby(); }

    std::vector<const PvPLobbyCharacterInfo*> plates() const
    {
        // Collects only direct children of the screen, in child order; a plate nested deeper would
        // not be found.
        std::vector<const PvPLobbyCharacterInfo*> found;
        for (const engine::Node* pChild : lobby().getScreen()->getChildren()) {
            if (const auto* pPlate = dynamic_cast<const PvPLobbyCharacterInfo*>(pChild)) {
                found.push_back(pPlate);
            }
        }
        return found;
    }

    int standByNumber() const
    {
        // The cast yields null both when no child has the tag and when the child is of another
        // type; either way the result is -1. The hint itself must exist.
        const auto* pLabel = dynamic_cast<const jqv::battlePvP::PvPStandByLabel*>(
            lobby().getHint()->getChildByTag(jqv::CharacterTapHint::kStandByTag));
        return pLabel ? pLabel->getCountDownLabel()->getNumber() : -1;
    }
};

TEST_F(OneBattlePvPTest, TheServersStandByAndCountdownRunTheLobbyToTheStart)
{
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    // The bout starts as an ordinary one; the stand-by event sent below is what turns it into a
    // PvP bout.
    EXPECT_FALSE(bout().isPvP());
    const std::uint64_t start = clock();
    const std::uint64_t standByEnd = start + 6000;
    beginSequence(10);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_BOUT_STANDBY_TIME, header(70, start),
                   uid<GmClProto::t_SequenceTime>(standByEnd)));
    endSequence();
    ASSERT_TRUE(m_harness.runUntil([this] { return bout().isPvP(); }));
    // Taken on the frame that first shows the PvP bout, so the two bounds below measure the black
    // screen alone, without the event's delivery.
    const std::uint64_t lobbyAt = clock();
    EXPECT_EQ(lobby().getStatus(), jqv::battlePvP::kLobbyInitialize) << "the black screen first";
    ASSERT_NE(lobby().getHint(), nullptr);

    ASSERT_TRUE(m_harness.runUntil([this] { return lobby().isInitialized(); }, 200));
    EXPECT_GT(clock() - lobbyAt, BoutLobby::kInitializeTime);
    EXPECT_LE(clock() - lobbyAt, BoutLobby::kInitializeTime + 40) << "within two frames";
    EXPECT_EQ(lobby().getStatus(), jqv::battlePvP::kLobbyStandBy);
    EXPECT_EQ(lobby().getHint()->getStatus(), jqv::kHintStandBy);
    const std::vector<const PvPLobbyCharacterInfo*> sides = plates();
    // Stops the test before the indexing below can run past the end. The sides are then only
    // compared with each other, so either order passes.
    ASSERT_EQ(sides.size(), 2u) << "a plate for each fighter";
    EXPECT_NE(sides[0]->isBlue(), sides[1]->isBlue()) << "one on each side";
    // One more frame runs before the label is read, and the expected number comes from the clock
    // after that frame.
    m_harness.step();
    const int secondsLeft = standByNumber();
    EXPECT_EQ(secondsLeft, static_cast<int>(BoutLobby::getRemainingTimeInSecond(clock(), standByEnd)));
    m_harness.runFor(1.0);
    EXPECT_EQ(standByNumber(), secondsLeft - 1) << "one second a second";

    const std::uint64_t countdownAt = clock();
    beginSequence(11);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_BOUT_START_COUNTDOWN, header(71, countdownAt),
                   uid<GmClProto::t_SequenceTime>(countdownAt + 3000)));
    endSequence();
    ASSERT_TRUE(
        m_harness.runUntil([this] { return lobby().getStatus() == jqv::battlePvP::kLobbyCountdown; }));
    EXPECT_EQ(lobby().getHint()->getStatus(), jqv::kHintCountdown);
    ASSERT_TRUE(
        m_harness.runUntil([this] { return lobby().getStatus() == jqv::battlePvP::kLobbyStarted; }, 300));
    // The start may come late but not early: with a countdown sent at 10000, the clock must read
    // at least 13000.
    EXPECT_GE(clock(), countdownAt + 3000);
    m_harness.runFor(1.0);
    // The plates are looked up again because the raw pointers in `sides` do not keep them alive.
    for (const PvPLobbyCharacterInfo* pPlate : plates()) {
        const engine::Node* pBackground = pPlate->getChildByTag(PvPLobbyCharacterInfo::kBackgroundTag);
        ASSERT_NE(pBackground, nullptr);
        EXPECT_EQ(pBackground->getOpacity(), 0) << "the plates slid away";
    }

    // Calls the selection handler directly, so no touch position or button is involved.
    character(kEnemy).onSelectCharacter(nullptr, nullptr);
    // The wait must pass first, since `front()` needs at least one received request.
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ, 1));
    expectSkillRequest(m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ).front(), kExclusive, 1);
}

} // namespace
