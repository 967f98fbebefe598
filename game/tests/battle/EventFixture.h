/*
 * Lets a test play the server's part in a bout without a network, by calling the running battle's
 * protocol port directly. The constructor brings up the party, the bout and the sword. A test then
 * sends events inside sequence(), building their arguments with uid(), header() and character(),
 * and watches queued() or the characters for the result. The sequence brackets and the event
 * headers share kSequence, which ties the events to the sequence that is open.
 */
#pragma once

#include "CommandFixture.h"

#include "battle/BoutCharacter.h"
#include "network/port/BattleProtocolPort.h"

#include "protocol/battle_quest.h"
#include "protocol/runtime/PairValue.h"

#include <cstdint>
#include <functional>

namespace battletest {

// The command bout with its party, whose events arrive from the network session's receiver: each
// send opens a sequence, hands over the procedures and closes it, so they enter the queue.
class EventFixture : public CommandFixture {
protected:
    static constexpr std::uint64_t kSword = 0x10;

    // The party appears first, then the bout is waited for, and only then is the sword added. A
    // failed wait is recorded but does not stop the constructor.
    explicit EventFixture(const battleProduction::data::Root* pProductions = nullptr,
                          const AddFiles& moreFiles = {})
        : CommandFixture(pProductions, moreFiles)
    {
        appearParty();
        EXPECT_TRUE(waitForBout());
        addItem(kSword, 0, 2, {skill(11, 1, 0, 5000, 1000), skill(12, 2, 0, 5000, 2000)});
    }

    // Turns a plain number into one of the protocol's 64-bit pair types, play times included. Pair
    // appears only in the return type, so callers must name it.
    template <class Pair> static Pair uid(std::uint64_t value)
    {
        return GmClProto::pairFromUInt64<Pair>(value);
    }

    // For example, header(11, 10) describes event 11 as a child of event 10 at play time 0.
    static GmClProto::t_BoutEventHeader header(std::uint64_t eventUid, std::uint64_t parentUid = 0,
                                               std::uint64_t time = 0)
    {
        GmClProto::t_BoutEventHeader result;
        result.tBoutEventSequenceUID = uid<GmClProto::t_BoutEventSequenceUID>(kSequence);
        result.tBoutEventUID = uid<GmClProto::t_BoutEventUID>(eventUid);
        result.tParentEventUID = uid<GmClProto::t_BoutEventUID>(parentUid);
        result.tPlayTime = uid<GmClProto::t_SequenceTime>(time);
        return result;
    }

    static GmClProto::t_BoutCharUID character(std::uint64_t value)
    {
        return uid<GmClProto::t_BoutCharUID>(value);
    }

    // Runs send synchronously between the two brackets, so whatever it sends through processor()
    // falls inside the open sequence.
    void sequence(const std::function<void()>& send)
    {
        processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(uid<GmClProto::t_BoutEventSequenceUID>(kSequence),
                                                            uid<GmClProto::t_BoutSystemUID>(kBoutUid));
        send();
        processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(uid<GmClProto::t_BoutEventSequenceUID>(kSequence));
    }

    // Call this inside sequence(), since the header names that sequence. The charge has kFront as
    // its single target, runs from time 0 to 1000 and leaves the character 40 of 100 energy.
    void charge(std::uint64_t eventUid, std::uint64_t who)
    {
        GmClProto::t_BoutCharStatus status;
        status.iMaxEnergyPoint = 100;
        status.iNowEnergyPoint = 40;
        GmClProto::t_arrBoutCharUID targets;
        targets.get().push_back(character(kFront));
        processor().S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL(
            header(eventUid), 300, character(who), status, {}, 7, avatartest::kHuman, targets,
            uid<GmClProto::t_SequenceTime>(0), uid<GmClProto::t_SequenceTime>(1000));
    }

    // The lookup's result is dereferenced unchecked, so kHero must be in the bout when this is
    // called.
    jqv::BoutCharacter& hero() { return *characters().getCharacterByCUID(kHero); }
    std::size_t queued() const { return m_pBout->getBoutSequencer()->getQueuedEventCount(); }

    static constexpr std::uint64_t kSequence = 5;
    // The running battle's processor, reached as the network session's receivers reach it.
    jqv::BattleProtocolPort& processor() const { return jqv::FeaturePorts::get<jqv::BattleProtocolPort>(); }
};

} // namespace battletest
