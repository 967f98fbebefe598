// The PvP lobby's phases on the bout's sequence clock, driven by the stand-by and countdown events.
#include "../../EventFixture.h"

#include "battle/ui/CharacterTapHint.h"
#include "battle/ui/pvp/BoutLobby.h"
#include "battle/ui/pvp/PvPCountDownLabel.h"
#include "battle/ui/pvp/PvPLobbyCharacterInfo.h"
#include "battle/ui/pvp/PvPLobbyScreen.h"
#include "battle/ui/pvp/PvPStandByLabel.h"
#include "gui/BMFontLabelNumber.h"

#include <gtest/gtest.h>

namespace {

using jqv::battlePvP::BoutLobby;
using jqv::battlePvP::PvPLobbyCharacterInfo;

// Both paths get the same opaque white picture, 64 by 32 at four bytes a pixel, so pixels must
// hold 4 * 64 * 32 = 8192 bytes to match the size given to the writer.
void plateFiles(resourcetest::StorageContents& files)
{
    DdsFileWriter plate = DdsFileWriter::rgba8(64, 32);
    plate.pixels.assign(4 * 64 * 32, 255);
    const std::vector<std::uint8_t> bytes = plate.bytes();
    for (const char* pPath : {"gui/Battle/pvp/bat_pvp_parts01.dds", "gui/Battle/pvp/bat_pvp_parts02.dds"}) {
        files.file(pPath, std::string(bytes.begin(), bytes.end()));
    }
}

// Each test injects a server event at a sequence time, steps the harness so that the bout takes it
// in, and then reads the phase, the hint and the plates back from the lobby. The bout is no PvP
// bout until the first stand-by event, so standBy() has to come before anything that goes through
// lobby().
class BoutLobbyTest : public battletest::EventFixture {
protected:
    BoutLobbyTest() : EventFixture(nullptr, &plateFiles) {}

    // The end is a point on the sequence clock in milliseconds, not a duration, which is why
    // callers add to now(). The step after the event lets the bout react before the caller looks.
    void standBy(std::uint64_t end)
    {
        sequence([&] {
            processor().S_GMCL_BATTLE_BOUT_EVENT_BOUT_STANDBY_TIME(header(60),
                                                                   uid<GmClProto::t_SequenceTime>(end));
        });
        m_harness.step();
    }

    // Works like standBy(), with an absolute end as well. An end already passed, even 0, is
    // accepted and means a countdown that is over.
    void countdown(std::uint64_t end)
    {
        sequence([&] {
            processor().S_GMCL_BATTLE_BOUT_EVENT_BOUT_START_COUNTDOWN(header(61),
                                                                      uid<GmClProto::t_SequenceTime>(end));
        });
        m_harness.step();
    }

    // Dereferences without a check, so it may be called only once a stand-by event has made the
    // bout a PvP bout.
    BoutLobby& lobby() const { return *m_pBout->getPvPLobby(); }

    // The opacity of the plate's background, or -1 without one.
    static int backgroundOpacity(const PvPLobbyCharacterInfo& plate)
    {
        // The -1 lies outside the opacity range, so a plate that lost its background fails a
        // comparison with 0 as well as one with 255.
        const engine::Node* pBackground = plate.getChildByTag(PvPLobbyCharacterInfo::kBackgroundTag);
        return pBackground ? pBackground->getOpacity() : -1;
    }

    // Keeps the order of the screen's children and drops those that are no plates, such as the
    // black cover. Callers rely on this order when they take back() as the newest plate.
    std::vector<PvPLobbyCharacterInfo*> plates() const
    {
        std::vector<PvPLobbyCharacterInfo*> found;
        for (engine::Node* pChild : lobby().getScreen()->getChildren()) {
            if (auto* pPlate = dynamic_cast<PvPLobbyCharacterInfo*>(pChild)) {
                found.push_back(pPlate);
            }
        }
        return found;
    }
};

TEST_F(BoutLobbyTest, RunsFromTheBlackScreenThroughStandByAndCountdownToTheStart)
{
    EXPECT_FALSE(m_pBout->isPvP());
    // Read before the event is sent, so the later check against kInitializeTime measures from a
    // moment no later than the lobby's own beginning.
    const std::uint64_t start = now();
    standBy(start + 8000);
    ASSERT_TRUE(m_pBout->isPvP());
    EXPECT_EQ(lobby().getStatus(), jqv::battlePvP::kLobbyInitialize);
    EXPECT_FALSE(lobby().isInitialized());
    ASSERT_NE(lobby().getHint(), nullptr) << "the estimate-target counter's hint";
    const engine::Node* pBlack =
        lobby().getScreen()->getChildByTag(jqv::battlePvP::PvPLobbyScreen::kBlackTag);
    // Together with the step inside standBy() this stays just short of the one second during which
    // the cover must be fully opaque.
    m_harness.runFor(0.9);
    EXPECT_EQ(pBlack->getOpacity(), 255) << "black for the first second";

    // The 200 bounds the wait, so a lobby that never finishes initializing fails here instead of
    // hanging.
    ASSERT_TRUE(m_harness.runUntil([this] { return lobby().isInitialized(); }, 200));
    EXPECT_GE(now(), start + BoutLobby::kInitializeTime);
    EXPECT_EQ(lobby().getStatus(), jqv::battlePvP::kLobbyStandBy);
    EXPECT_EQ(lobby().getScreen()->getPlateCount(), 3u) << "a plate for every fighter";
    EXPECT_EQ(lobby().getHint()->getStatus(), jqv::kHintStandBy);
    m_harness.step();
    EXPECT_FALSE(pBlack->isVisible());
    // The cast yields null both for a missing child and for one of another type, so the single
    // assertion below covers both.
    auto* pStandBy = dynamic_cast<jqv::battlePvP::PvPStandByLabel*>(
        lobby().getHint()->getChildByTag(jqv::CharacterTapHint::kStandByTag));
    ASSERT_NE(pStandBy, nullptr);
    // The expected number comes from the clock at this moment, because the time spent waiting
    // above is not fixed.
    EXPECT_EQ(pStandBy->getCountDownLabel()->getNumber(),
              static_cast<int>(BoutLobby::getRemainingTimeInSecond(now(), start + 8000)));

    countdown(now() + 3000);
    EXPECT_EQ(lobby().getStatus(), jqv::battlePvP::kLobbyCountdown);
    EXPECT_EQ(lobby().getHint()->getStatus(), jqv::kHintCountdown);
    ASSERT_TRUE(
        m_harness.runUntil([this] { return lobby().getStatus() == jqv::battlePvP::kLobbyStarted; }, 400));
    // The plates are still moving when the status changes, so they get a second to slide out
    // before their opacity is read.
    m_harness.runFor(1.0);
    for (const PvPLobbyCharacterInfo* pPlate : plates()) {
        EXPECT_EQ(backgroundOpacity(*pPlate), 0) << "the plates slid away";
    }
}

TEST_F(BoutLobbyTest, ACountdownAlreadyOverStartsAtOnceAndALateFighterLeavesAfterTwoSeconds)
{
    standBy(now() + 8000);
    ASSERT_TRUE(m_harness.runUntil([this] { return lobby().isInitialized(); }, 200));
    // An end of 0 lies behind the clock, so the remaining time is nil and no countdown is played.
    countdown(0);
    m_harness.step();
    EXPECT_EQ(lobby().getStatus(), jqv::battlePvP::kLobbyStarted) << "the next update starts the bout";

    lobby().enterCharacter(3, hero().getAvatarShape(), 2, false, engine::Vec2(600.0f, 200.0f));
    // The raw pointer is read again after the plate has gone, so a plate that leaves has to turn
    // transparent and stay a child of the screen rather than be destroyed.
    const PvPLobbyCharacterInfo* pLate = plates().back();
    EXPECT_FALSE(pLate->isBlue());
    m_harness.runFor(1.0);
    EXPECT_EQ(backgroundOpacity(*pLate), 255) << "slid in";
    // That makes 2.6 s since the arrival: the two seconds of stay and some 0.6 s for sliding out.
    m_harness.runFor(1.6);
    EXPECT_EQ(backgroundOpacity(*pLate), 0) << "gone 2 s after it arrived";
}

TEST_F(BoutLobbyTest, WithoutAHintTheCountdownStillStartsTheBout)
{
    // This lobby is created directly and not by an event, so it has no hint and the bout does not
    // update it. The predicates below must call update() themselves for its phases to advance.
    const engine::RefPtr<BoutLobby> pLobby = BoutLobby::create(now() + 1000, *m_pBout);
    ASSERT_TRUE(m_harness.runUntil(
        [&pLobby, this] {
            pLobby->update(now());
            return pLobby->isInitialized();
        },
        200));
    // Sets the phase and its end by hand, as the countdown event would, half a second ahead of the
    // clock.
    pLobby->setStatus(jqv::battlePvP::kLobbyCountdown, now() + 500);
    ASSERT_TRUE(m_harness.runUntil(
        [&pLobby, this] {
            pLobby->update(now());
            return pLobby->getStatus() == jqv::battlePvP::kLobbyStarted;
        },
        100));
    pLobby->terminate();
    EXPECT_EQ(pLobby->getScreen(), nullptr);
}

TEST_F(BoutLobbyTest, AnUnchangedNumberDoesNotRestartItsAnimation)
{
    const engine::RefPtr<jqv::battlePvP::PvPCountDownLabel> pLabel =
        jqv::battlePvP::PvPCountDownLabel::create();
    ASSERT_NE(pLabel, nullptr);
    pLabel->setNumber(5);
    // Kept only to compare addresses: a restarted animation would put another label in its place.
    const jqv::gui::BMFontLabelNumber* pShown = pLabel->getShown();
    pLabel->setNumber(5);
    EXPECT_EQ(pLabel->getShown(), pShown);
    EXPECT_EQ(pLabel->getNumber(), 5);
    // Whole seconds are counted and the rest is cut off: 3999 - 1000 = 2999 ms gives 2, not 3.
    EXPECT_EQ(BoutLobby::getRemainingTimeInSecond(1000, 3999), 2u);
    // The end lies 2000 ms in the past. The times are unsigned, so a plain subtraction would wrap
    // to a huge number; the result has to stop at 0.
    EXPECT_EQ(BoutLobby::getRemainingTimeInSecond(5000, 3000), 0u);
}

} // namespace
