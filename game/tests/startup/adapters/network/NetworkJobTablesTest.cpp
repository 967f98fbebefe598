// The job table from the game server reaching the job dictionary and the screens that read it.
#include "startup/adapters/network/NetworkJobTables.h"

#include "../../../network/ReceiverTestSession.h"

#include "battle/port/JobNamesPort.h"
#include "battle/ui/BoutTextLabel.h"
#include "battle/ui/CharacterSelfInfo.h"
#include "character/CharacterStatus.h"
#include "character/CharacterStatusChangeHandler.h"
#include "gui/Window.h"
#include "hud/port/ItemTablesPort.h"
#include "item/job/JobAbilityStatusChangeTable.h"
#include "item/job/JobInfoDictionary.h"
#include "item/port/EquipmentJobsPort.h"
#include "network/port/JobPort.h"
#include "startup/adapters/battle/BattleJobDictionaryNames.h"
#include "startup/adapters/character/CharacterJobStatus.h"
#include "startup/adapters/hud/HudItemTables.h"
#include "startup/adapters/item/ItemJobs.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace {

namespace G = GmClProto;

// Only the ID, name and level vary. The cap of 60, price of 500, attack of 40 and category 12 are
// fixed, and the tests below compare against them.
G::t_JobChangeInfo job(int id, const char* name, int level)
{
    G::t_JobChangeInfo info;
    info.eJobID = id;
    info.strName = name;
    info.iLevel = level;
    info.iLevelCap = 60;
    info.iPrice = 500;
    info.canJobChange = true;
    info.status.attack = 40;
    G::t_JobEffectiveEquipmentInfo equipment;
    equipment.eItemCategory = 12;
    info.arrEffectiveEquipmentInfo.add(equipment);
    return info;
}

// Keeps a copy of each status it is told of, so the number of entries is the number of
// recomputations and each result can be checked afterwards.
class Heard : public jqv::CharacterStatusChangeHandler {
public:
    void onStatusChanged(const GmClProto::t_GmBasicStatus& status) override { statuses.push_back(status); }
    std::vector<GmClProto::t_GmBasicStatus> statuses;
};

// Adds a flat attack bonus and leaves the ratio at its default, so the expected totals are plain
// sums.
G::t_JobAbilityStatusEnhancement enhancement(int attack)
{
    G::t_JobAbilityStatusEnhancement value;
    value.additionalStatus.attack = attack;
    value.statusRatio = common::gmcl::BasicStatusRatio().toProtocol();
    return value;
}

// Runs the job messages through the network receiver into the static dictionary, and puts the real
// adapters behind the ports that the equipment, HUD, battle and character code read from. The
// destructor ends the static tables, so no job carries over into the next test.
class NetworkJobTablesTest : public ReceiverTestSession {
protected:
    NetworkJobTablesTest() { jqv::JobInfoDictionary::initialize(); }
    ~NetworkJobTablesTest() override
    {
        jqv::JobAbilityStatusChangeTable::terminate();
        jqv::JobInfoDictionary::terminate();
    }

    // Sends the marker around a divided status transfer: 0 opens it and 1 closes it.
    void divide(const G::t_CUID& cuid, int value)
    {
        G::e_JobAbilityStatusInfoDevideSendParam param;
        param.value = value;
        receive(ClientGmClProtoProcedureBinaryGenerator::
                    FUNCTION_ID_S_GMCL_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_PARAM,
                cuid, param);
    }

    // Sends one job's entry for one character. The item list stays empty, so the attack given here
    // is the entry's whole effect.
    void abilities(const G::t_CUID& cuid, int job, int attack)
    {
        receive(ClientGmClProtoProcedureBinaryGenerator::FUNCTION_ID_S_GMCL_JOB_ABILITY_STATUS_INFO, cuid,
                job, G::t_arrJobAbilityItemStatusEnhancement(), enhancement(attack));
    }

    // Sends a complete job table, which replaces the one before: an empty vector leaves no job to
    // find. The tests with character 42 also use this table, though it is sent under the ID (7,
    // 7).
    void receiveJobs(const std::vector<G::t_JobChangeInfo>& jobs)
    {
        G::t_arrJobChangeInfo table;
        for (const auto& info : jobs) {
            table.add(info);
        }
        receive(ClientGmClProtoProcedureBinaryGenerator::FUNCTION_ID_S_GMCL_JOB_CHANGE_INFO, G::t_CUID(7, 7),
                table);
    }

    testkit::ScopedPort<jqv::JobPort> receiver{std::make_unique<jqv::NetworkJobTables>()};
    testkit::ScopedPort<jqv::EquipmentJobsPort> equipmentJobs{std::make_unique<jqv::ItemJobs>()};
    testkit::ScopedPort<jqv::JobNamesPort> jobNames{std::make_unique<jqv::BattleJobDictionaryNames>()};
    testkit::ScopedPort<jqv::ItemTablesPort> itemTables{std::make_unique<jqv::HudItemTables>()};
    testkit::ScopedPort<jqv::JobStatusPort> jobStatus{std::make_unique<jqv::CharacterJobStatus>()};
};

// Entries between the two markers must only be stored, and the closing marker must cause a single
// recomputation. After that, a lone entry takes effect at once.
TEST_F(NetworkJobTablesTest, ADividedStatusTransferRecomputesTheOwnStatusOnceAtItsEnd)
{
    const G::t_CUID owner(0, 42);
    receiveJobs({job(3, "Lancer", 12)});
    engine::RefPtr<jqv::CharacterStatus> pStatus(jqv::CharacterStatus::create());
    Heard heard;
    pStatus->setChangeHandler(&heard);
    pStatus->setCUID(42);
    pStatus->setJobID(3);
    // The sixth sense is given an empty status and a default ratio, so it adds nothing to the sums
    // below.
    jqv::SixthSenseJobAbilityStatusEnhancement noSixthSense;
    noSixthSense.ratio = common::gmcl::BasicStatusRatio().toProtocol();
    pStatus->setSixthSenseInfo(G::t_GmBasicStatus(), noSixthSense);

    divide(owner, 0);
    harness.runFor(1.0);
    // Job 3 is the character's own and adds 5. The entry under 2147483647 adds 2 though it is not
    // the character's job, and job 4 is another job whose 100 must not count. Running a second
    // after each entry gives an early recomputation time to show.
    for (const auto& [jobId, attack] : std::vector<std::pair<int, int>>{{3, 5}, {2147483647, 2}, {4, 100}}) {
        abilities(owner, jobId, attack);
        harness.runFor(1.0);
    }
    // This entry has the right job but belongs to character 43, so its 1000 must not appear in the
    // result.
    abilities(G::t_CUID(0, 43), 3, 1000);
    EXPECT_TRUE(heard.statuses.empty()) << "entries inside the transfer wait for its end";
    divide(owner, 1);
    harness.runFor(1.0);

    ASSERT_EQ(heard.statuses.size(), 1u);
    // 47 in all. Counting job 4 would give 147, and counting the other character 1047.
    EXPECT_EQ(heard.statuses[0].attack, 40 + 5 + 2) << "the job's base, its entry and the character entry";
    // The new entry for job 3 replaces the earlier 5 instead of adding to it: 40 + 6 + 2 makes 48,
    // not 53.
    abilities(owner, 3, 6);
    harness.runFor(1.0);
    ASSERT_EQ(heard.statuses.size(), 2u) << "an entry outside a transfer recomputes at once";
    EXPECT_EQ(heard.statuses[1].attack, 40 + 6 + 2);
    // The status points to heard, which is declared later and so destroyed first; the reference is
    // dropped while the handler still exists.
    pStatus = nullptr;
}

// Two jobs arrive in one table, and the event must be raised once for the table, not once per job.
TEST_F(NetworkJobTablesTest, TheSessionsJobTableFillsTheDictionaryAndRaisesItsEventOnce)
{
    int updates = 0;
    jqv::JobInfoDictionary::s_eventDispatcher.addEventListener(jqv::JobInfoDictionary::kEvent_Updated, this,
                                                               [&updates](const void*) { ++updates; });
    receiveJobs({job(4, "Guardian", 15), job(2, "Seeker", 3)});
    // The dispatcher is static and the listener refers to the local counter, so it is removed
    // before the test ends, by the owner it was added with.
    jqv::JobInfoDictionary::s_eventDispatcher.removeEventListener(this);

    EXPECT_EQ(updates, 1);
    ASSERT_NE(jqv::JobInfoDictionary::find(2), nullptr);
    EXPECT_EQ(jqv::JobInfoDictionary::find(2)->getName(), "Seeker");
}

// Takes a record, empties the table, and then reads the record: its fields must not depend on the
// dictionary entry it came from.
TEST_F(NetworkJobTablesTest, TheEquipmentScreensReadACopyOfTheRecord)
{
    receiveJobs({job(4, "Guardian", 15)});
    const auto& jobs = jqv::FeaturePorts::get<jqv::EquipmentJobsPort>();
    ASSERT_TRUE(jobs.isAvailable());

    std::optional<jqv::EquipmentJobRecord> record = jobs.findJob(4);
    receiveJobs({});

    ASSERT_TRUE(record.has_value()) << "the record outlives the table it came from";
    EXPECT_EQ(record->name, "Guardian");
    EXPECT_EQ(record->level, 15);
    EXPECT_EQ(record->levelCap, 60);
    // The record's extra carries the job's price and its flag whether the job can be changed to.
    EXPECT_EQ(record->extra, 500);
    EXPECT_TRUE(record->flag);
    EXPECT_EQ(record->baseStatus.toProtocol().attack, 40);
    EXPECT_EQ(record->categories, (std::vector<jqv::item::category::ID>{12}));
    // The same lookup that succeeded before the empty table arrived now finds nothing.
    EXPECT_FALSE(jobs.findJob(4).has_value());
}

// Job 4 is in the table and job 5 is not, so each port is asked once for a hit and once for a
// miss.
TEST_F(NetworkJobTablesTest, TheHudAndTheBattleFindAJobOnlyWhileTheDictionaryHasIt)
{
    receiveJobs({job(4, "Guardian", 15)});

    std::string name;
    EXPECT_TRUE(jqv::FeaturePorts::get<jqv::JobNamesPort>().findJobName(4, name));
    EXPECT_EQ(name, "Guardian");
    EXPECT_EQ(jqv::FeaturePorts::get<jqv::ItemTablesPort>().findJobLevel(4), std::optional<int>(15));

    // A failed name lookup must leave the caller's string as it was, which the preset text shows;
    // the level lookup reports a miss with an empty optional.
    std::string other = "kept";
    EXPECT_FALSE(jqv::FeaturePorts::get<jqv::JobNamesPort>().findJobName(5, other));
    EXPECT_EQ(other, "kept");
    EXPECT_EQ(jqv::FeaturePorts::get<jqv::ItemTablesPort>().findJobLevel(5), std::nullopt);
}

// Only the job's ID is handed to the view, so the name in its caption has to come through the job
// names port.
TEST_F(NetworkJobTablesTest, TheBattleCaptionShowsTheJobNameFromTheDictionary)
{
    receiveJobs({job(3, "Lancer", 12)});
    engine::RefPtr<jqv::gui::Window> pParent = jqv::gui::Window::create();
    harness.scene().addChild(pParent.get());

    jqv::CharacterSelfInfo* pView = jqv::CharacterSelfInfo::create(3, 12, 4, 1000, 1010, false);
    ASSERT_NE(pView, nullptr);
    pParent->addChildComponent(pView);

    // The caption joins the name and the level with two spaces.
    EXPECT_EQ(pView->getJobLabel()->getText(), "Lancer  Lv.12");
}

} // namespace
