/*
 * Checks the window that lists a job's abilities by level and sums up the status change the job
 * brings. The rows come from a table of web answers, which the tests fill through its callback,
 * and the list stays hidden until that table holds the job. The status frames combine a flat
 * addition for the character with a ratio applied to the items in the weapon and protector boxes.
 * Opening again reuses the window that is already on the stack, so state can carry over from one
 * job to the next. The layout tests leave out one part at a time and expect a log line and no
 * window or row.
 */
#include "item_job_gui/JobAbilityDetailWindow.h"

#include "../item/job/JobWebUrls.h"
#include "JobScreensFixture.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/WindowManager.h"
#include "item/ItemBoxManager.h"
#include "item/job/JobAbilityStatusChange.h"
#include "item/status/BasicStatusRatio.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "item_job_gui/JobAbilityDetailRecord.h"
#include "item_job_gui/JobAbilityDetailStatus.h"
#include "protocol/item_fusion_garage/t_arrJobAbilityItemStatusEnhancement.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/text/TextLabel.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using equipmenttest::item;
using Window = JobAbilityDetailWindow;

constexpr int kJob = 4;
// The job entry and the test items share this category, which is what makes the entry's ratio
// apply to them.
constexpr item::category::ID kSword = 101;

// The job's entry: the character gains `additional`; swords gain `swordRatio` of their base attack.
void receiveJobEntry(int job, const common::gmcl::BasicStatus& additional, float swordRatio)
{
    common::gmcl::BasicStatusRatio ratio;
    // Only attack gets a ratio here. A ratio of 1.0 changes nothing, and 1.5 adds half of the base
    // value: 40 gives 20 more.
    ratio.attack = swordRatio;
    GmClProto::t_JobAbilityItemStatusEnhancement sword;
    sword.enhancedItemCategory = static_cast<int>(kSword);
    sword.statusEnhancement.statusRatio = ratio.toProtocol();
    GmClProto::t_arrJobAbilityItemStatusEnhancement items;
    items.add(sword);
    GmClProto::t_JobAbilityStatusEnhancement character;
    character.additionalStatus = additional.toProtocol();
    // The character's own ratio keeps its default values, so the character's part of the change
    // comes from the flat addition.
    character.statusRatio = common::gmcl::BasicStatusRatio().toProtocol();
    JobAbilityStatusChangeTable::getInstance().addJobAbilityStatusInfo(
        job, JobAbilityStatusChange(items, character));
}

// Gives "(none)" when no frame has the name, which can't be confused with "-", the text of a frame
// whose value doesn't change.
std::string frameText(const JobAbilityDetailStatus& status, const std::string& frame)
{
    for (const auto& value : status.getFrames()) {
        if (value.pFrame->getName() == frame) {
            return value.pValue->getText();
        }
    }
    return "(none)";
}

class JobAbilityDetailWindowTest : public jobtest::JobScreensFixture {
protected:
    void SetUp() override
    {
        startJobs();
        jobtest::receiveJobs({jobtest::job(kJob, 10), jobtest::job(5, 1)});
        // The table is a single shared instance that outlives a test, so it is initialised again
        // before each one.
        JobAbilityStatusChangeTable::initialize(0);
        dataSet();
    }

    // Goes through createOrOpen, so a second call in the same test returns the same window, now
    // set to the new job.
    std::shared_ptr<Window> open(int job)
    {
        Window::createOrOpen(engine::Rect(0, 0, 720, 1104), job, m_pInventory);
        settle();
        return stacked<Window>();
    }

    // Hands the answer straight to the table's callback with status 200, so no request is needed.
    // An open window isn't told about it; a test that needs that calls findRecordList itself.
    static void storeDetails(int job, const std::vector<int>& levels, std::uint32_t typeIcon = 1)
    {
        JobAbilityDetailTable::callbackAbilityDetailInfo(200, jobtest::detailAnswer(job, levels, typeIcon));
    }
};

TEST_F(JobAbilityDetailWindowTest, ACachedJobShowsItsRowsAtOnceGreyAboveTheJobLevel)
{
    const MultiID typeIcon(1U, 2U, 3U);
    // The levels are given out of order on purpose: the rows must come out sorted as 5, 10 and 20.
    storeDetails(kJob, {20, 5, 10}, typeIcon.getValue());
    const std::shared_ptr<Window> pWindow = open(kJob);
    ASSERT_TRUE(pWindow);
    // The mask is wider than the expected value, so this also demands that the bits 0x41 are
    // clear, besides 0x10030 being set.
    EXPECT_EQ(pWindow->getAttributes() & 0x10071U, 0x10030U);
    EXPECT_TRUE(pWindow->getListScroll()->isVisible());
    EXPECT_EQ(pWindow->getJobName()->getText(), "Job4");
    ASSERT_EQ(pWindow->getRecords().size(), 3U);
    // The job's level is 10. The row that needs exactly 10 counts as reached and stays white, and
    // only the row for 20 is grey.
    const struct {
        const char* level;
        bool inBattle;
        engine::Color3B color;
    } rows[] = {{"Lv : 5", false, engine::Color3B(255, 255, 255)},
                {"Lv : 10", true, engine::Color3B(255, 255, 255)},
                {"Lv : 20", true, engine::Color3B(166, 166, 166)}};
    for (std::size_t at = 0; at < 3; ++at) {
        SCOPED_TRACE(at);
        const JobAbilityDetailRecord& record = *pWindow->getRecords()[at];
        EXPECT_TRUE(record.isVisible());
        EXPECT_EQ(record.getRoot()->findChildComponentByName<gui::LabelTTF>("ability_need_level")->getText(),
                  rows[at].level);
        EXPECT_EQ(record.getRoot()->findChildComponentByName("type_battle_image")->isVisible(),
                  rows[at].inBattle);
        EXPECT_EQ(record.getRoot()->getColor(), rows[at].color);
        EXPECT_EQ(record.getRoot()->findChildComponentByName<gui::LabelTTF>("explain")->getText(),
                  "Does things");
    }
    EXPECT_EQ(typeIcon.toString(), "001_002_00003");
}

TEST_F(JobAbilityDetailWindowTest, AnUncachedJobHidesTheListUntilItsAnswerHoldsTheJob)
{
    const std::shared_ptr<Window> pWindow = open(5);
    ASSERT_TRUE(pWindow);
    EXPECT_FALSE(pWindow->getListScroll()->isVisible());
    // An answer for another job arrives first. Reporting Stored for job 5 then finds no entry for
    // it, so the list must stay hidden.
    storeDetails(6, {1});
    pWindow->findRecordList(ConnectState::Stored, 5, 1);
    EXPECT_FALSE(pWindow->getListScroll()->isVisible());
    // These two states only write their log lines; neither may show the list.
    pWindow->findRecordList(ConnectState::Replaced, 5, 1);
    pWindow->findRecordList(ConnectState::Failed, 5, 1);
    EXPECT_TRUE(log().contains(
        "[JobAbilityDetailWindow][WARNING] Request is already being call, this call is canceled."));
    EXPECT_TRUE(log().contains(
        "[JobAbilityDetailWindow][ERROR] Status Code is not right.Fail to request ability detail."));
    EXPECT_FALSE(pWindow->getListScroll()->isVisible());
    // The table now holds job 5, and the same Stored report as before fills two rows and shows the
    // list.
    storeDetails(5, {1, 2});
    pWindow->findRecordList(ConnectState::Stored, 5, 1);
    EXPECT_TRUE(pWindow->getListScroll()->isVisible());
    EXPECT_EQ(pWindow->getRecords().size(), 2U);
}

TEST_F(JobAbilityDetailWindowTest, TheStatusFramesShowTheChangeWithTheirSignsAndColours)
{
    common::gmcl::BasicStatus additional;
    additional.attack = 12;
    additional.defense = -3;
    // With a sword ratio of 1.0 the items add nothing, so the frames show the flat values alone.
    receiveJobEntry(kJob, additional, 1.0F);
    const std::shared_ptr<Window> pWindow = open(kJob);
    const JobAbilityDetailStatus& status = *pWindow->getStatus();
    ASSERT_EQ(status.getFrames().size(), 14U);
    const struct {
        const char* frame;
        const char* text;
        engine::Color3B color;
    } cases[] = {{"AttackDiffFrame", "+12", EquipmentDetailWindow::s_diffGreaterColor},
                 {"DefenseDiffFrame", "-3", EquipmentDetailWindow::s_diffLessColor},
                 {"HitPointDiffFrame", "-", EquipmentDetailWindow::s_normalTextColor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(frameText(status, c.frame), c.text);
        for (const auto& value : status.getFrames()) {
            if (value.pFrame->getName() == c.frame) {
                // The label's colour has an alpha channel and the expected one has none, so full
                // opacity is added for the comparison.
                EXPECT_EQ(value.pValue->getTextLabel()->getTextColor(), engine::Color4B(c.color, 255));
            }
        }
    }
}

TEST_F(JobAbilityDetailWindowTest, OnlyWeaponsAndProtectorsTheJobCanEquipCount)
{
    receiveJobEntry(kJob, common::gmcl::BasicStatus(), 1.5F);
    for (e_ItemBoxType box : {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR}) {
        ItemBoxManager::receiveItemBoxCapacity(box, 10, 10);
    }
    // Builds a sword with base attack 40. Bit n of jobMask lets job n equip it.
    const auto sword = [](uidItemUID uid, std::uint32_t jobMask) {
        auto pItem = item(uid, kSword, static_cast<int>(uid));
        pItem->src->baseStatus.attack = 40;
        pItem->src->job = jobMask;
        return pItem;
    };
    // Job 4 can equip the first sword by its own bit and the third because all bits are set; the
    // second is for job 2 only. Two swords at 40 times 0.5 make 40 in the weapon box.
    ItemBoxManager::receiveItemInfo(selecttest::kOwner, ITEM_BOX_TYPE_WEAPON,
                                    {sword(1, 1U << kJob), sword(2, 1U << 2), sword(3, ~0U)});
    ItemBoxManager::receiveItemInfo(selecttest::kOwner, ITEM_BOX_TYPE_PROTECTOR, {sword(4, 1U << kJob)});
    // This sword fits every job, but it lies in the inventory box, which doesn't count. If it did,
    // the total below would be 80 and not 60.
    ItemBoxManager::receiveItemInfo(selecttest::kOwner, ITEM_BOX_TYPE_INVENTORY, {sword(5, ~0U)});
    const struct {
        e_ItemBoxType box;
        int job;
        std::int32_t attack;
    } cases[] = {{ITEM_BOX_TYPE_WEAPON, kJob, 40},
                 {ITEM_BOX_TYPE_PROTECTOR, kJob, 20},
                 {ITEM_BOX_TYPE_WEAPON, 40, 0},
                 {ITEM_BOX_TYPE_WEAPON, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        EXPECT_EQ(JobAbilityDetailStatus::WorkingBoxCalculator(m_pInventory.get(), c.box, c.job).attack,
                  c.attack);
    }
    const std::shared_ptr<Window> pWindow = open(kJob);
    // 40 from the weapon box and 20 from the protector box; the flat addition is zero here.
    EXPECT_EQ(pWindow->getStatus()->getStatusChange().attack, 60);
    EXPECT_EQ(frameText(*pWindow->getStatus(), "AttackDiffFrame"), "+60");
}

TEST_F(JobAbilityDetailWindowTest, ADetailRequestTheWebApiRefusesEndsTheWindowsWait)
{
    // Requests go through the real transport here, since the failure has to come from the network
    // layer and not from a prepared answer.
    engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
    testkit::HttpServer stopped;
    // The server is started and stopped to get an address at which nothing listens any more, so
    // the connection is refused.
    stopped.stop();
    const struct {
        const char* refusal;
        std::string url;
    } cases[] = {{"a service without a host", ""}, {"a server that no longer listens", stopped.url("/job/")}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.refusal);
        // Both cases wait for the same line, so without clearing the log the second would pass on
        // the line left by the first.
        log().clear();
        // The address source is replaced for one pass of the loop, so it must be in place before
        // the window opens and sends its request.
        testkit::ScopedPort<webapi::BaseUrlSource> urls{std::make_unique<jobtest::JobWebUrls>(test.url)};
        const std::shared_ptr<Window> pWindow = open(5);
        ASSERT_TRUE(pWindow);
        // The refusal arrives in a later frame, so frames are run until its line is logged.
        EXPECT_TRUE(harness().runUntil([this] {
            return log().contains(
                "[JobAbilityDetailWindow][ERROR] Status Code is not right.Fail to request ability detail.");
        }));
        EXPECT_FALSE(pWindow->getListScroll()->isVisible());
    }
}

TEST_F(JobAbilityDetailWindowTest, ASecondOpeningReusesTheWindowAndAnUnknownJobKeepsTheStatus)
{
    storeDetails(kJob, {1});
    const std::shared_ptr<Window> pWindow = open(kJob);
    common::gmcl::BasicStatus additional;
    additional.attack = 5;
    receiveJobEntry(5, additional, 1.0F);
    EXPECT_EQ(open(5), pWindow);
    EXPECT_EQ(pWindow->getJobName()->getText(), "Job5");
    EXPECT_EQ(pWindow->getStatus()->getStatusChange().attack, 5);
    // Job 77 has neither a name nor a status entry. The name is emptied, but the status is not
    // recalculated and still shows the 5 of job 5.
    EXPECT_EQ(open(77), pWindow);
    EXPECT_EQ(pWindow->getJobName()->getText(), "");
    EXPECT_EQ(pWindow->getStatus()->getStatusChange().attack, 5);
}

TEST_F(JobAbilityDetailWindowTest, TheBackKeyClosesToTheBackAndOtherKeysDoNot)
{
    const std::shared_ptr<Window> pWindow = open(kJob);
    KeypadEventDispatcher::EventInfo menu{KeypadEventDispatcher::kKeyMenu};
    // The menu key must start nothing: half a second, longer than the closing fade, leaves the
    // background fully opaque.
    pWindow->onKeypadClicked(&menu);
    harness().runFor(0.5);
    EXPECT_EQ(pWindow->getBackground()->getOpacity(), 255);
    KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    // The single running action is the fade. Once it ends the window is transparent but still on
    // the stack, ready to be opened again.
    EXPECT_EQ(pWindow->getBackground()->getNumberOfRunningActions(), 1U);
    harness().runFor(0.3);
    EXPECT_TRUE(gui::WindowManager::isOnStack(pWindow));
    EXPECT_EQ(pWindow->getBackground()->getOpacity(), 0);
    // A closed window ignores its buttons until it opens again.
    pWindow->getCloseButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(pWindow->getBackground()->getNumberOfRunningActions(), 0U);
}

class JobAbilityDetailWindowLayoutTest : public jobtest::JobScreensFixture,
                                         public ::testing::WithParamInterface<const char*> {};

// Every missing part gives the same line, so the log names the layout file but not the part.
TEST_P(JobAbilityDetailWindowLayoutTest, AMissingPartFailsTheCreationWithItsLine)
{
    startJobs({{"gui/Equipment/equipment_job_ability_detail.lua",
                jobtest::abilityDetailLayout(jobtest::Layout(GetParam()))}});
    JobAbilityDetailWindow::createOrOpen(engine::Rect(0, 0, 720, 1104), 1, nullptr);
    settle();
    EXPECT_FALSE(stacked<JobAbilityDetailWindow>());
    EXPECT_TRUE(log().contains("[JobAbilityDetailWindow][ERROR] can't find component from "
                               "gui/Equipment/equipment_job_ability_detail.lua"));
}

INSTANTIATE_TEST_SUITE_P(RequiredParts, JobAbilityDetailWindowLayoutTest,
                         ::testing::Values("Background", "CloseButton", "Window", "ListScroll", "Status",
                                           "JobIcon", "JobNameValue"));

TEST_F(JobAbilityDetailWindowTest, AStatusFrameWithoutItsValueIsSkippedAndARowWithoutAPartIsNotMade)
{
    // The group is empty at first, so the frame itself is missing. Below, a frame is added without
    // a value inside, which fails one step later with its own line.
    auto pGroup = cc_make_shared(gui::Group::create());
    JobAbilityDetailStatus status;
    EXPECT_FALSE(status.bindFrame(pGroup.get(), "AttackDiffFrame", nullptr));
    EXPECT_TRUE(log().contains(
        "[JobAbilityDetailStatus][ERROR] Failed to find pDiffFrame from equipment_job_ability_detail.lua"));
    auto* pFrame = gui::Group::create();
    pFrame->setName("AttackDiffFrame");
    pGroup->addChildComponent(pFrame);
    EXPECT_FALSE(status.bindFrame(pGroup.get(), "AttackDiffFrame", nullptr));
    EXPECT_TRUE(log().contains(
        "[JobAbilityDetailStatus][ERROR] Failed to find pDiffValue from equipment_job_ability_detail.lua"));
}

class JobAbilityDetailRowLayoutTest : public jobtest::JobScreensFixture,
                                      public ::testing::WithParamInterface<const char*> {};

TEST_P(JobAbilityDetailRowLayoutTest, ARowMissingAPartIsNotMade)
{
    startJobs({{"gui/Equipment/equipment_job_ability_detail_row.lua",
                jobtest::abilityDetailRowLayout(jobtest::Layout(GetParam()))}});
    auto pArea = cc_make_shared(gui::ScrollArea::create());
    // The row is created directly in an area, without a window, so the failure can come only from
    // the row's layout.
    EXPECT_EQ(JobAbilityDetailRecord::create(*pArea), nullptr);
    EXPECT_TRUE(log().contains("[JobAbilityDetailRecord][ERROR] Failed to find component from "
                               "gui/Equipment/equipment_job_ability_detail_row.lua"));
}

INSTANTIATE_TEST_SUITE_P(RequiredParts, JobAbilityDetailRowLayoutTest,
                         ::testing::Values("layout", "ability_name", "ability_need_level",
                                           "type_battle_image", "type_image", "explain", "row_group",
                                           "explain_group", "imageframe"));

} // namespace
} // namespace jqv
