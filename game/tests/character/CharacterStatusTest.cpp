/*
 * Checks when a character's status total is worked out again, what goes into it and who hears of
 * it. Two fakes stand in for the job and equipment ports and write into plain structs of the
 * fixture, so a test can set the answers, read the questions and fire the change callbacks by
 * hand. Requests and callbacks only schedule a calculation, so those tests move the manual clock
 * before they look at the result, while calcStatus and calcStatusWithNotify work at once. The
 * tests with OwnManager follow the total one step further, to the event that publishes it.
 */
#include "../network/NetworkTestLog.h"

#include "base/object/CCCapsule.h"
#include "character/CharacterStatus.h"
#include "character/CharacterStatusChangeHandler.h"
#include "character/OwnManager.h"
#include "character/port/EquippedItemStatusPort.h"
#include "character/port/JobStatusPort.h"

#include "engine/base/RefPtr.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/login_social_field.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

GmClProto::t_GmBasicStatus status(int attack, int defense)
{
    GmClProto::t_GmBasicStatus value;
    value.attack = attack;
    value.defense = defense;
    return value;
}

// Lives outside the fake because the fake itself is handed over to ScopedPort; the test keeps its
// access through this struct.
struct Jobs {
    std::map<int, GmClProto::t_GmBasicStatus> records;
    std::vector<std::pair<std::uint64_t, int>> asked;
    // Empty while nobody watches, so testing it as a bool tells whether the watch is on.
    std::function<void()> onChange;
};

// There is one callback slot: a second watch replaces the first, and an unwatch clears it whoever
// set it. The test of the replaced own character depends on this.
class FakeJobs : public jqv::JobStatusPort {
public:
    explicit FakeJobs(Jobs& jobs) : m_jobs(jobs) {}
    std::optional<GmClProto::t_GmBasicStatus>
    calcCharacterStatus(std::uint64_t cuid, int jobID,
                        const jqv::SixthSenseJobAbilityStatusEnhancement&) override
    {
        // Noted before the lookup, so a question about a job without a record is listed too.
        m_jobs.asked.emplace_back(cuid, jobID);
        const auto found = m_jobs.records.find(jobID);
        return found == m_jobs.records.end() ? std::nullopt : std::optional(found->second);
    }
    void watchJobTables(const std::function<void()>& onChange) override { m_jobs.onChange = onChange; }
    void unwatchJobTables() override { m_jobs.onChange = nullptr; }

private:
    Jobs& m_jobs;
};

struct Items {
    // Handed out whatever job is asked for; a test can change it between two calculations.
    GmClProto::t_GmBasicStatus equipped{};
    std::vector<int> jobIDs;
    std::function<void()> onChange;
};

class FakeItems : public jqv::EquippedItemStatusPort {
public:
    explicit FakeItems(Items& items) : m_items(items) {}
    GmClProto::t_GmBasicStatus sumEquippedStatus(int jobID) override
    {
        m_items.jobIDs.push_back(jobID);
        return m_items.equipped;
    }
    void watchEquippedBoxes(const std::function<void()>& onChange) override { m_items.onChange = onChange; }
    void unwatchEquippedBoxes() override { m_items.onChange = nullptr; }

private:
    Items& m_items;
};

class RecordingHandler : public jqv::CharacterStatusChangeHandler {
public:
    void onStatusChanged(const GmClProto::t_GmBasicStatus& total) override
    {
        // One entry for each call, so the length also counts the notifications.
        attacks.push_back(total.attack);
    }
    std::vector<int> attacks;
};

// Time runs on the harness's manual clock; the notifier ticks every half second from its creation.
class CharacterStatusTest : public ::testing::Test {
protected:
    // Takes a time since the start of the test, not a span: runTo(0.6) and then runTo(1.25) runs
    // 0.65 s. Times must not go backwards, and frames run through harness.step() are not counted
    // in elapsed.
    void runTo(double seconds)
    {
        harness.runFor(seconds - elapsed);
        elapsed = seconds;
    }

    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    // Declared before the ports, whose fakes hold references to these structs: members are
    // destroyed in reverse order, so the ports go first.
    Jobs jobs;
    Items items;
    testkit::ScopedPort<jqv::JobStatusPort> jobPort{std::make_unique<FakeJobs>(jobs)};
    testkit::ScopedPort<jqv::EquippedItemStatusPort> itemPort{std::make_unique<FakeItems>(items)};
    RecordingHandler handler;
    double elapsed = 0.0;
};

TEST_F(CharacterStatusTest, ALaterRequestStartsTheSecondOver)
{
    jobs.records[3] = status(10, 0);
    engine::RefPtr<jqv::CharacterStatus> pStatus = jqv::CharacterStatus::create();
    pStatus->setChangeHandler(&handler);
    pStatus->setJobID(3);
    pStatus->requestCalculation();
    runTo(0.6);
    // After 0.6 s the next ticks are at 1.0 and 1.5 s, and the calculation falls on the second of
    // them: nothing by 1.25 s, one result by 1.75 s.
    pStatus->requestCalculation();
    // Without the second request the calculation would have come on the tick at 1.0 s.
    runTo(1.25);
    EXPECT_THAT(handler.attacks, IsEmpty());
    runTo(1.75);
    EXPECT_THAT(handler.attacks, ElementsAre(10));
    // Running on shows that a request is used up by one calculation and does not repeat.
    runTo(4.0);
    EXPECT_THAT(handler.attacks, ElementsAre(10));
}

TEST_F(CharacterStatusTest, ABurstOfChangesCostsOneCalculation)
{
    jobs.records[3] = status(10, 0);
    engine::RefPtr<jqv::CharacterStatus> pStatus = jqv::CharacterStatus::create();
    pStatus->setChangeHandler(&handler);
    pStatus->setJobID(3);
    // Calling an empty std::function throws, so the test stops here unless both watches are on.
    ASSERT_TRUE(items.onChange && jobs.onChange);
    for (int i = 0; i < 5; ++i) {
        items.onChange();
        jobs.onChange();
    }
    runTo(0.75);
    EXPECT_THAT(handler.attacks, IsEmpty());
    runTo(3.0);
    EXPECT_THAT(handler.attacks, ElementsAre(10));
    // Ten callbacks, five from each port, end in a single question to the job port.
    EXPECT_EQ(jobs.asked.size(), 1u);
}

TEST_F(CharacterStatusTest, TheTotalIsTheJobsThenTheEquipmentThenTheSixthSense)
{
    jobs.records[4] = status(10, 1);
    items.equipped = status(200, 20);
    engine::RefPtr<jqv::CharacterStatus> pStatus = jqv::CharacterStatus::create();
    pStatus->setCUID(0x0000000700000008ull);
    pStatus->setJobID(4);
    pStatus->setSixthSenseInfo(status(3000, 300), jqv::SixthSenseJobAbilityStatusEnhancement());
    pStatus->calcStatus();
    // Each part fills its own decimal digit, so a missing or doubled part would show: 10 + 200 +
    // 3000 = 3210 and 1 + 20 + 300 = 321.
    EXPECT_EQ(pStatus->getStatus().attack, 3210);
    EXPECT_EQ(pStatus->getStatus().defense, 321);
    EXPECT_THAT(jobs.asked, ElementsAre(std::make_pair(0x0000000700000008ull, 4)));
    EXPECT_THAT(items.jobIDs, ElementsAre(4));
    EXPECT_TRUE(log.contains("player status update : "));
}

TEST_F(CharacterStatusTest, WithoutAJobRecordTheTotalStaysAndTheHandlerStillHearsIt)
{
    jobs.records[4] = status(10, 1);
    engine::RefPtr<jqv::CharacterStatus> pStatus = jqv::CharacterStatus::create();
    pStatus->setChangeHandler(&handler);
    pStatus->setJobID(4);
    pStatus->calcStatusWithNotify();
    pStatus->setJobID(9);
    // Would make a visible difference if it were read, but job 9 has no record: the equipment port
    // is not asked again and the handler gets the old 10 a second time.
    items.equipped = status(200, 20);
    pStatus->calcStatusWithNotify();
    EXPECT_THAT(handler.attacks, ElementsAre(10, 10));
    EXPECT_THAT(items.jobIDs, ElementsAre(4));
}

TEST_F(CharacterStatusTest, DestructionStopsWatchingAndTicking)
{
    {
        engine::RefPtr<jqv::CharacterStatus> pStatus = jqv::CharacterStatus::create();
        pStatus->setChangeHandler(&handler);
        pStatus->requestCalculation();
    }
    // The autorelease pool can still hold the status after the RefPtr has left its scope, so a
    // frame has to pass before the watches are checked.
    harness.step();
    EXPECT_FALSE(items.onChange);
    EXPECT_FALSE(jobs.onChange);
    runTo(3.0);
    EXPECT_TRUE(jobs.asked.empty());
}

// A status still waiting in the autorelease pool when a new own character comes up in the same frame
// leaves the new one's watchers alone.
TEST_F(CharacterStatusTest, AnOwnCharacterReplacedInOneFrameKeepsWatching)
{
    jobs.records[6] = status(70, 0);
    auto pOld = std::make_unique<jqv::OwnManager>();
    pOld.reset();
    jqv::OwnManager own;
    // Empties the pool. If the old status unwatched now, it would clear the fakes' single slots,
    // which already hold the new status's callbacks.
    harness.step();
    ASSERT_TRUE(items.onChange);
    ASSERT_TRUE(jobs.onChange);
    std::vector<int> published;
    own.event.addEventListener(jqv::OwnManager::UpdateStatus, this,
                               [&](engine::Ref*) { published.push_back(own.getCharacterStatus().attack); });
    GmClProto::t_ObjectParamOne record;
    record.ulMask = 0x0004;
    record.eJob = 6;
    own.setPlayerParam(record);
    runTo(3.0);
    items.equipped = status(5, 0);
    // The kept callback must still lead to a calculation: 70 from the job and 5 from the equipment
    // give the second total, 75.
    items.onChange();
    runTo(6.0);
    EXPECT_THAT(published, ElementsAre(70, 75));
}

// Uses no fixture, so no fake port is put in place and the total keeps its starting zero.
TEST(CharacterStatusUnwired, NoJobMeansNoChange)
{
    engine::testing::Harness harness;
    engine::RefPtr<jqv::CharacterStatus> pStatus = jqv::CharacterStatus::create();
    pStatus->setJobID(1);
    pStatus->calcStatus();
    EXPECT_EQ(pStatus->getStatus().attack, 0);
}

// The own record asks for a new status only for the parameters it is made of, and republishes it.
TEST_F(CharacterStatusTest, TheOwnRecordRecalculatesOnlyForStatusParameters)
{
    jobs.records[6] = status(70, 0);
    jqv::OwnManager own;
    own.setLoginCUID(42);
    std::vector<int> published;
    own.event.addEventListener(jqv::OwnManager::UpdateStatus, this, [&](engine::Ref* pArgument) {
        const auto* pTotal = dynamic_cast<jqv::CCCapsule<GmClProto::t_GmBasicStatus>*>(pArgument);
        // No expected total is negative, so -1 marks an argument that is not the capsule.
        published.push_back(pTotal ? pTotal->getValue().attack : -1);
    });
    GmClProto::t_ObjectParamOne record;
    // With this mask the record leads to no calculation although eJob is filled in; the same
    // record with 0x0004 does.
    record.ulMask = 0x0040;
    record.eJob = 6;
    own.setPlayerParam(record);
    runTo(3.0);
    EXPECT_THAT(published, IsEmpty());

    record.ulMask = 0x0004;
    own.setPlayerParam(record);
    runTo(6.0);
    EXPECT_THAT(published, ElementsAre(70));
    EXPECT_THAT(jobs.asked, ElementsAre(std::make_pair(std::uint64_t{42}, 6)));
    EXPECT_EQ(own.getCharacterStatus().attack, 70);

    // Needs no new record to schedule a calculation: 70 + 5 = 75.
    own.setSixthSenseInfo(status(5, 0), jqv::SixthSenseJobAbilityStatusEnhancement());
    runTo(9.0);
    EXPECT_THAT(published, ElementsAre(70, 75));
}

} // namespace
