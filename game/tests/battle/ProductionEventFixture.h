/*
 * Starts a bout with one character on a two-entry production table and gives tests a way to feed
 * it bout events. The constructor sets up the sequencer, makes the character appear and runs the
 * harness until both bout and sequencer are ready, so a test body can send at once. A test wraps
 * its messages in sequence(), which opens and closes a sequence on the protocol port, and builds
 * their headers with header(), which carries the same sequence id.
 */
#pragma once

#include "CharacterFixture.h"

#include "game/testing/battle/ProductionFixtures.h"

#include "base/time/SteadyTime.h"
#include "base/utility/MultiID.h"
#include "battle/BoutEventEntryEffect.h"
#include "battle/BoutSequencer.h"
#include "network/port/BattleProtocolPort.h"

#include "protocol/battle_quest.h"
#include "protocol/runtime/PairValue.h"

#include <functional>
#include <string>

namespace battletest {

inline constexpr int kOwnEntry = 7;
inline constexpr std::uint64_t kNewcomer = 4;
inline constexpr std::uint64_t kSequence = 5;

inline const battleProduction::data::Root& productions()
{
    // Built on the first call and kept until the program ends, so the address handed to
    // CharacterFixture stays valid for every test that shares it.
    static const battleProduction::data::Root s_root = [] {
        battleProduction::data::Root root = testkit::productionRoot(100, 30);
        testkit::addProduction(root, kOwnEntry, 10);
        testkit::addProduction(
            root, jqv::MultiID(std::string(jqv::BoutEventEntryEffect::kFallbackProduction)).getValue(), 10);
        return root;
    }();
    return s_root;
}

// A running bout with its hero (1) whose production file holds the character's own entry (7) and
// the common entry, each 10 frames; events arrive from the network session's receiver.
class ProductionEventFixture : public CharacterFixture {
protected:
    ProductionEventFixture() : CharacterFixture(&productions())
    {
        m_pBout->setupBoutSequencer(0, 0, 0, jqv::steadyMilliseconds(), 1);
        appear(1, 10, false, 200, 250, 1);
        // EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor
        // does not allow that; on a timeout the test body still runs.
        EXPECT_TRUE(m_harness.runUntil(
            [this] { return m_pBout->isInitialized() && m_pBout->getBoutSequencer()->isRunning(); }, 600));
    }

    template <class Pair> static Pair uid(std::uint64_t value)
    {
        return GmClProto::pairFromUInt64<Pair>(value);
    }

    // Calls send synchronously between begin and end, so what it sends with header() lands inside
    // the open sequence.
    void sequence(const std::function<void()>& send)
    {
        processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(uid<GmClProto::t_BoutEventSequenceUID>(kSequence),
                                                            uid<GmClProto::t_BoutSystemUID>(kBoutUid));
        send();
        processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(uid<GmClProto::t_BoutEventSequenceUID>(kSequence));
    }

    static GmClProto::t_BoutEventHeader header(std::uint64_t eventUid)
    {
        GmClProto::t_BoutEventHeader result;
        result.tBoutEventSequenceUID = uid<GmClProto::t_BoutEventSequenceUID>(kSequence);
        result.tBoutEventUID = uid<GmClProto::t_BoutEventUID>(eventUid);
        return result;
    }

    // The running battle's processor, reached as the network session's receivers reach it.
    jqv::BattleProtocolPort& processor() const { return jqv::FeaturePorts::get<jqv::BattleProtocolPort>(); }
};

} // namespace battletest
