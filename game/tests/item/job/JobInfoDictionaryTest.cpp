/*
 * Fills the static job dictionary from protocol messages and checks what its lookups then return.
 * Each dictionary test builds a message with job() and table(), hands it to receiveTable(), and
 * reads the result through find(), selectCanJobChange() or the record list. The fixture counts the
 * update events in between, and because the dictionary is shared static state it is set up and
 * torn down around every test. Two plain tests at the end cover the icon path and the icon scale
 * of a job.
 */
#include "item/job/JobInfoDictionary.h"

#include "item/port/JobIconPath.h"

#include "protocol/item_fusion_garage/t_arrJobChangeInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::JobInfo;
using jqv::JobInfoDictionary;

GmClProto::t_JobChangeInfo job(int id, const char* name, int level, bool canChange)
{
    GmClProto::t_JobChangeInfo info;
    info.eJobID = id;
    info.strName = name;
    info.iLevel = level;
    info.canJobChange = canChange;
    return info;
}

GmClProto::t_arrJobChangeInfo table(const std::vector<GmClProto::t_JobChangeInfo>& jobs)
{
    GmClProto::t_arrJobChangeInfo arr;
    for (const auto& info : jobs) {
        arr.add(info);
    }
    return arr;
}

// The listener is registered under the fixture's address, which is also the key for removing it.
// It captures that address too, so it must not outlive the fixture.
class JobInfoDictionaryTest : public ::testing::Test {
protected:
    JobInfoDictionaryTest()
    {
        JobInfoDictionary::initialize();
        JobInfoDictionary::s_eventDispatcher.addEventListener(JobInfoDictionary::kEvent_Updated, this,
                                                              [this](const void* pArg) {
                                                                  ++updates;
                                                                  EXPECT_EQ(pArg, nullptr);
                                                              });
    }
    ~JobInfoDictionaryTest() override
    {
        // The dispatcher is static, so the listener has to go before the fixture's memory does, or
        // a later event would write to a dead counter.
        JobInfoDictionary::s_eventDispatcher.removeEventListener(this);
        JobInfoDictionary::terminate();
    }

    int updates = 0;
};

TEST_F(JobInfoDictionaryTest, ARecordTakesEveryFieldOfTheMessage)
{
    // The numbers all differ, so two fields swapped while copying would fail the comparison.
    GmClProto::t_JobChangeInfo info = job(7, "Lancer", 12, true);
    info.iLevelCap = 50;
    info.iExp = 300;
    info.iNextExp = 450;
    info.iPrice = 1000;
    info.status.attack = 35;
    info.status.hitPoint = 120;
    // The categories are deliberately unsorted: a copy that sorted them would give 1, 3, 9 and
    // fail.
    for (int category : {3, 1, 9}) {
        GmClProto::t_JobEffectiveEquipmentInfo equipment;
        equipment.eItemCategory = category;
        info.arrEffectiveEquipmentInfo.add(equipment);
    }
    JobInfoDictionary::receiveTable(table({info}));

    const JobInfo* pJob = JobInfoDictionary::find(7);
    ASSERT_NE(pJob, nullptr);
    EXPECT_EQ(pJob->getName(), "Lancer");
    EXPECT_EQ((std::vector<int>{pJob->getLevel(), pJob->getLevelCap(), pJob->getExp(), pJob->getNextExp(),
                                pJob->getPrice()}),
              (std::vector<int>{12, 50, 300, 450, 1000}));
    EXPECT_TRUE(pJob->canJobChange());
    EXPECT_EQ(pJob->getBaseStatus().toProtocol().attack, 35);
    EXPECT_EQ(pJob->getBaseStatus().toProtocol().hitPoint, 120);
    std::vector<jqv::item::category::ID> categories;
    for (const auto& equipment : pJob->getEffectiveEquipments()) {
        categories.push_back(equipment.category);
    }
    EXPECT_EQ(categories, (std::vector<jqv::item::category::ID>{3, 1, 9})) << "in message order";
    EXPECT_EQ(updates, 1);
}

TEST_F(JobInfoDictionaryTest, AnEmptyTableEmptiesTheDictionaryAndStillRaisesTheEvent)
{
    JobInfoDictionary::receiveTable(table({job(1, "a", 1, true), job(2, "b", 1, false)}));
    // The count reaches 2 because the empty message raises its own event after the one for the two
    // jobs.
    JobInfoDictionary::receiveTable(table({}));

    EXPECT_EQ(JobInfoDictionary::find(1), nullptr);
    EXPECT_TRUE(JobInfoDictionary::_instance().getRecords().empty());
    EXPECT_EQ(updates, 2);
}

TEST_F(JobInfoDictionaryTest, FindGivesTheFirstRecordOfAJobAndNullForAMissingOne)
{
    // Both records carry job 3. The lookup has to stop at the first, so a later duplicate stays
    // hidden behind it.
    JobInfoDictionary::receiveTable(table({job(3, "first", 4, false), job(3, "second", 9, false)}));

    ASSERT_NE(JobInfoDictionary::find(3), nullptr);
    EXPECT_EQ(JobInfoDictionary::find(3)->getName(), "first");
    EXPECT_EQ(JobInfoDictionary::find(4), nullptr);
    EXPECT_EQ(JobInfoDictionary::find(-1), nullptr);
}

TEST_F(JobInfoDictionaryTest, ANewTableReplacesTheRecordsInItsOrder)
{
    // Going from three records to two shows that the old tail is dropped and not just overwritten.
    // The new ids come as 5, 4, so sorting by id would show as well.
    JobInfoDictionary::receiveTable(
        table({job(1, "a", 1, true), job(2, "b", 1, true), job(3, "c", 1, true)}));
    JobInfoDictionary::receiveTable(table({job(5, "e", 2, true), job(4, "d", 2, false)}));

    std::vector<int> ids;
    for (const JobInfo& record : JobInfoDictionary::_instance().getRecords()) {
        ids.push_back(record.getJobId());
    }
    EXPECT_EQ(ids, (std::vector<int>{5, 4}));
    EXPECT_EQ(JobInfoDictionary::find(1), nullptr) << "a surplus record is gone";
}

TEST_F(JobInfoDictionaryTest, SelectCanJobChangeKeepsTheTableOrderOfTheFlaggedJobs)
{
    // Job 2 is left out because its flag is false. Job 0 is a real job here and must stay in the
    // result, so a zero id cannot be used to mean no job.
    JobInfoDictionary::receiveTable(
        table({job(9, "i", 1, true), job(2, "b", 1, false), job(5, "e", 1, true), job(0, "z", 1, true)}));

    EXPECT_EQ(JobInfoDictionary::selectCanJobChange(), (std::vector<int>{9, 5, 0}));
}

TEST_F(JobInfoDictionaryTest, ALaterAccessAfterTerminateFindsAnEmptyDictionary)
{
    JobInfoDictionary::receiveTable(table({job(1, "a", 1, true)}));
    // The fixture's destructor calls terminate again after this, so a second call must be
    // harmless, also after the lookups below have touched the dictionary.
    JobInfoDictionary::terminate();

    EXPECT_EQ(JobInfoDictionary::find(1), nullptr);
    EXPECT_TRUE(JobInfoDictionary::selectCanJobChange().empty());
}

TEST(JobIconPathTest, GivesTheIconFileOfAJobAndNothingForNoJob)
{
    // The job number is padded with zeros to three digits, so 7 becomes 007 while 123 fills the
    // width. The id -1 stands for no job and gives an empty path.
    const std::vector<std::pair<int, std::string>> cases = {
        {-1, ""},
        {7, "gui/common_base/icon/icon_job/jobicon007.png"},
        {123, "gui/common_base/icon/icon_job/jobicon123.png"},
    };
    for (const auto& [jobId, path] : cases) {
        EXPECT_EQ(jqv::job::gui::generatePathFromJobID(jobId), path) << "job " << jobId;
    }
}

TEST(JobIconPathTest, TheSelectedIconScaleIsSevenTenths)
{
    EXPECT_FLOAT_EQ(jqv::job::gui::s_selectedJobIconScale, 0.7F);
}

} // namespace
