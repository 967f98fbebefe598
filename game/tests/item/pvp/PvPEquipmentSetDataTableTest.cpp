/*
 * Drives the table of PvP equipment sets through loading, failing, timing out and limit changes,
 * against a scripted server. The server first announces how many sets exist, then a load asks for
 * each index with its own numbered request, and answers are matched by that number. Every answer,
 * good or bad, counts toward the end of the load and raises a reset event, which the fixture
 * records together with the load state at that moment. Most checks compare this record, so the
 * order of events matters as much as their content.
 */
#include "item/pvp/PvPEquipmentSetDataTable.h"

#include "PvPTableFixture.h"

#include "item/pvp/PvPEquipmentSet.h"

#include <gtest/gtest.h>

namespace jqv::item {
namespace {

using pvptest::Raised;
using pvptest::Table;
using State = Table::LoadState;
using pvptest::answerRecord;
using pvptest::getAnswer;
using pvptest::Ids;
using pvptest::storeAnswer;

constexpr int kOK = GmClProto::item_result::OK;
constexpr int kNotFound = GmClProto::item_result::NOT_FOUND;

class PvPEquipmentSetDataTableTest : public pvptest::PvPTableFixture {
protected:
    // Reads one get: its number, after checking the procedure, the index and the size.
    static std::uint32_t readGet(const std::string& bytes, std::uint32_t index)
    {
        // Twelve bytes are four for the procedure id and two 32-bit values, the request number and
        // the set index.
        EXPECT_EQ(bytes.size(), 12U);
        testkit::GameProcedureReader get(bytes);
        EXPECT_EQ(get.procedureId(), Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS);
        const std::uint32_t number = get.u32();
        EXPECT_EQ(get.u32(), index);
        EXPECT_TRUE(get.atEnd());
        return number;
    }
};

TEST_F(PvPEquipmentSetDataTableTest, ALoadOfNoSetEndsAtOnceWithoutSendingOrRaising)
{
    goOnline();
    table().receiveMaxEquipmentSetSize(0);
    table().loadFromServer();
    EXPECT_EQ(table().getLoadState(), State::Loaded);
    // The state is already final after the call, and the extra half second shows that nothing
    // follows later.
    harness().runFor(0.5);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(takeRaised().empty());
    EXPECT_TRUE(log().contains("[PvPEquipmentSet] notify pvp equipment parameter. max_size: 0"));
}

TEST_F(PvPEquipmentSetDataTableTest, ALoadSendsEveryGetInOneFrameAndTurnsLoadedBeforeTheLastReset)
{
    goOnline();
    table().receiveMaxEquipmentSetSize(3);
    table().loadFromServer();
    EXPECT_EQ(table().getLoadState(), State::Loading);
    // The load only queues its requests. They are opened together on the next frame, hence 0
    // before the step and 3 after it.
    EXPECT_EQ(table().getNetworkClient().getOpenRequestCount(), 0U);
    harness().step();
    EXPECT_EQ(table().getNetworkClient().getOpenRequestCount(), 3U);
    // A second load while one is running must not ask again, which is why exactly three messages
    // are expected below.
    table().loadFromServer();
    waitSent(3);
    ASSERT_EQ(sent().size(), 3U);
    const std::uint32_t first = readGet(sent()[0], 0);
    EXPECT_EQ(readGet(sent()[1], 1), first + 1);
    EXPECT_EQ(readGet(sent()[2], 2), first + 2);
    EXPECT_TRUE(log().contains("[PvPEquipment] request get pvp equipments[2]..."));

    // The answers come in the order 1, 0, 2 to show that they are matched by request number and
    // not by arrival.
    answer(getAnswer(first + 1, kOK, answerRecord(1, "", 0, {})));
    answer(getAnswer(first, kOK, answerRecord(0, "Main", 1, {kWeapon, kSpareWeapon}, 0x500000007ULL)));
    answer(getAnswer(first + 2, kNotFound, answerRecord(2, "Lost", 4, {kWeapon})));
    // The last answer ends the load although it failed, and the state has already turned to Loaded
    // when its event is raised. A listener can therefore use the state in the event to tell that
    // loading is done.
    EXPECT_EQ(takeRaised(), (std::vector<Raised>{{"reset", true, 1, State::Loading},
                                                 {"reset", true, 0, State::Loading},
                                                 {"reset", false, 2, State::Loaded}}));
    // The event passes on the record of a failed answer, but the table does not store it, so only
    // sets 0 and 1 remain.
    EXPECT_EQ(m_lastData.m_name, "Lost");
    EXPECT_TRUE(log().contains("[PvPEquipment] response get pvp equipments[2], NOT_FOUND."));
    ASSERT_EQ(table().getDataTable().size(), 2U);
    const PvPEquipmentSetData* pMain = table().find(PvPEquipmentSetDataID{0});
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(pMain->m_name, "Main");
    EXPECT_EQ(pMain->m_jobID, 1);
    EXPECT_EQ(pMain->m_lastUpdate, 0x500000007ULL);
    EXPECT_EQ(pMain->getItemBox(ITEM_BOX_TYPE_WEAPON)->m_uids,
              (std::vector<uidItemUID>{kWeapon, kSpareWeapon}));
    EXPECT_EQ(table().find(PvPEquipmentSetDataID{2}), nullptr);
    EXPECT_EQ(sent().size(), 3U);
}

TEST_F(PvPEquipmentSetDataTableTest, ALoadedTableReplaysItsSetsInIdOrderOnTheNextFrameAndAnEmptyOneNothing)
{
    table().receiveMaxEquipmentSetSize(0);
    table().loadFromServer();
    // The table is Loaded by now, so this call takes the replay path, which has no sets to report.
    table().loadFromServer();
    harness().step(2);
    EXPECT_TRUE(takeRaised().empty());

    // Stored as 3 then 1 but replayed as 1 then 3, because the replay follows the ids. The events
    // of storing are discarded first so that only the replay is compared.
    stored(3, "C", 1, {});
    stored(1, "A", 1, {kWeapon});
    takeRaised();
    table().loadFromServer();
    EXPECT_TRUE(takeRaised().empty());
    harness().step();
    EXPECT_EQ(takeRaised(),
              (std::vector<Raised>{{"reset", true, 1, State::Loaded}, {"reset", true, 3, State::Loaded}}));
}

TEST_F(PvPEquipmentSetDataTableTest, AFailingGetKeepsTheStoredEntryAndAnotherIndexStillEndsTheAwaitedId)
{
    goOnline();
    PvPEquipmentSet kept(Table::getInstance(), PvPEquipmentSetDataID{1});
    kept.getData().m_name = "Kept";
    ASSERT_TRUE(kept.commit(nullptr));
    waitSent(1);
    testkit::GameProcedureReader store(sent()[0]);
    answer(storeAnswer(store.u32(), kOK));
    ASSERT_NE(table().find(PvPEquipmentSetDataID{1}), nullptr);
    // Storing a single set does not count as loading the table, so the load below still sends its
    // requests.
    EXPECT_EQ(table().getLoadState(), State::NotLoaded);
    takeRaised();
    table().receiveMaxEquipmentSetSize(2);
    table().loadFromServer();
    // Three messages in all: the earlier store and the two gets.
    waitSent(3);
    const std::uint32_t first = readGet(sent()[1], 0);
    // The request for index 0 is answered with a record for index 1. The failed result must not
    // overwrite the stored set 1, yet the event carries the answer's own data. The request still
    // counts as finished.
    answer(getAnswer(first, kNotFound, answerRecord(1, "Other", 5, {kSpareWeapon})));
    EXPECT_EQ(table().find(PvPEquipmentSetDataID{1})->m_name, "Kept");
    EXPECT_EQ(m_lastData.m_name, "Other");
    EXPECT_EQ(m_lastData.m_jobID, 5);
    EXPECT_TRUE(log().contains("[PvPEquipment] get pvp equipments[0] answered with index 1."));

    // The request for index 1 brings back index 5, which is stored under 5. Both requests are now
    // answered, so the load ends although the indexes never matched.
    answer(getAnswer(first + 1, kOK, answerRecord(5, "Five", 3, {})));
    EXPECT_EQ(takeRaised(),
              (std::vector<Raised>{{"reset", false, 1, State::Loading}, {"reset", true, 5, State::Loaded}}));
    EXPECT_EQ(table().find(PvPEquipmentSetDataID{5})->m_name, "Five");
}

TEST_F(PvPEquipmentSetDataTableTest, AnUnansweredGetFailsAfterFifteenSecondsAndItsLateAnswerIsOnlyLogged)
{
    goOnline();
    table().receiveMaxEquipmentSetSize(1);
    table().loadFromServer();
    waitSent(1);
    const std::uint32_t number = readGet(sent()[0], 0);
    PvPEquipmentSet set(Table::getInstance(), PvPEquipmentSetDataID{1});
    set.getData().m_name = "Waiting";
    int answered = 0;
    ASSERT_TRUE(
        set.commit([&answered](const Table::EventArgs& args) { answered += args.m_succeeded ? 10 : 1; }));
    waitSent(2);
    takeRaised();
    // At 60 steps a second, 840 steps are 14 seconds and leave both requests open. The next 60
    // steps take them past the limit of 15 seconds.
    harness().step(840);
    EXPECT_EQ(table().getLoadState(), State::Loading);
    EXPECT_EQ(answered, 0);
    harness().step(60);
    EXPECT_EQ(table().getLoadState(), State::Loaded);
    // The get was sent first and ends first, which completes the load, so the events of the failed
    // store already see Loaded.
    EXPECT_EQ(takeRaised(), (std::vector<Raised>{{"reset", false, 0, State::Loaded},
                                                 {"reset", false, 1, State::Loaded},
                                                 {"ended", false, 1, State::Loaded}}));
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(table().getNetworkClient().getOpenRequestCount(), 0U);
    EXPECT_TRUE(log().contains("unanswered, ended as failed"));

    // The number of an expired request is remembered for one late answer, which is logged and
    // dropped without storing its set.
    answer(getAnswer(number, kOK, answerRecord(0, "Late", 1, {})));
    EXPECT_TRUE(takeRaised().empty());
    EXPECT_EQ(table().find(PvPEquipmentSetDataID{0}), nullptr);
    EXPECT_TRUE(log().contains("late answer to request " + std::to_string(number) + " dropped."));
    EXPECT_FALSE(log().contains("Not found request data."));
    // The second answer with the same number finds nothing remembered and meets the assertion for
    // unknown requests.
    answer(getAnswer(number, kOK, answerRecord(0, "Again", 1, {})));
    EXPECT_TRUE(log().contains("Assert failed: [PvPEquipment] Not found request data."));
}

TEST_F(PvPEquipmentSetDataTableTest, WithoutAConnectionAGetAndAStoreEndAsFailedAtTheNextFrame)
{
    table().receiveMaxEquipmentSetSize(1);
    table().loadFromServer();
    PvPEquipmentSet set(Table::getInstance(), PvPEquipmentSetDataID{1});
    set.getData().m_name = "Solo";
    int answered = 0;
    EXPECT_TRUE(
        set.commit([&answered](const Table::EventArgs& args) { answered += args.m_succeeded ? 10 : 1; }));
    // The commit announces itself at once. The failures wait for the next frame, so a caller never
    // gets its answer from inside commit().
    EXPECT_EQ(takeRaised(), (std::vector<Raised>{{"began", true, 1, State::Loading}}));
    harness().step();
    EXPECT_EQ(takeRaised(), (std::vector<Raised>{{"reset", false, 0, State::Loaded},
                                                 {"reset", false, 1, State::Loaded},
                                                 {"ended", false, 1, State::Loaded}}));
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(log().contains("request get"));
}

TEST_F(PvPEquipmentSetDataTableTest, ANewCostLimitRewritesEveryStoredSetButNotTheEditedOnes)
{
    stored(2, "B", 1, {});
    stored(0, "A", 1, {});
    PvPEquipmentSet edited(Table::getInstance(), PvPEquipmentSetDataID{0});
    takeRaised();
    // The limit starts at 0, so receiving 0 is no change and raises nothing.
    table().receiveMaxTotalEquipCost(0);
    EXPECT_TRUE(takeRaised().empty());
    table().receiveMaxTotalEquipCost(100);
    EXPECT_EQ(takeRaised(),
              (std::vector<Raised>{{"reset", true, 0, State::Loaded}, {"reset", true, 2, State::Loaded}}));
    EXPECT_EQ(table().find(PvPEquipmentSetDataID{2})->m_maxTotalEquipCost, 100U);
    // An editable set works on its own copy and keeps the limit it was made with. A set made later
    // takes the new limit, even for id 7, which has no stored entry.
    EXPECT_EQ(edited.getMaxTotalEquipCost(), 0U);
    EXPECT_EQ(PvPEquipmentSet(Table::getInstance(), PvPEquipmentSetDataID{7}).getMaxTotalEquipCost(), 100U);
    table().receiveMaxTotalEquipCost(100);
    EXPECT_TRUE(takeRaised().empty());
    EXPECT_TRUE(log().contains("max_total_equip_cost: 100"));
    // Clearing removes the sets but keeps the limit, which does not belong to any one of them.
    table().clear();
    EXPECT_TRUE(table().getDataTable().empty());
    EXPECT_EQ(table().getMaxTotalEquipCost(), 100U);
}

TEST_F(PvPEquipmentSetDataTableTest, AServerCountAboveTheCapLoadsOnlyTheCappedNumberOfSets)
{
    // The count fits in 32 bits but is far above the cap. With no connection each capped request
    // fails on the next frame, so the number of events equals the number of requests: 64, the last
    // for id 63. The announced count itself is kept unchanged.
    table().receiveMaxEquipmentSetSize(4000000000U);
    table().loadFromServer();
    harness().step();
    const auto raised = takeRaised();
    ASSERT_EQ(raised.size(), Table::kMaxPvPEquipmentSetCount);
    EXPECT_EQ(raised.back(), (Raised{"reset", false, Table::kMaxPvPEquipmentSetCount - 1, State::Loaded}));
    EXPECT_EQ(table().getMaxEquipmentSetSize(), 4000000000U);
    EXPECT_TRUE(log().contains("[PvPEquipmentSet] 4000000000 sets announced, loading the first 64."));
}

} // namespace
} // namespace jqv::item
