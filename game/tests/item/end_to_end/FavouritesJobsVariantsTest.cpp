// The favourites and jobs run when its servers fail: the job web API answering errors, breaking off,
// answering too much or late, and the game server never answering a favourite store or the PvP gets.
// Each window stays usable and can be closed, shows nothing twice and sends nothing twice.
#include "FavouritesJobsFixture.h"

#include "item/job/JobAbilitySrcList.h"
#include "item/job/JobAbilitySrcRequest.h"
#include "item_job_gui/JobAbilityDetailRecord.h"
#include "item_job_gui/JobAbilityList.h"
#include "startup/adapters/item/ItemJobAbilityList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace jqv {
namespace {

using favouritesjobstest::abilityAnswer;
using favouritesjobstest::FavouritesJobsEndToEndTest;
using favouritesjobstest::FavouritesJobsWebEndToEndTest;
using favouritesjobstest::Ids;
using favouritesjobstest::PvPTable;

// The silence tests step this many frames to see a request given up. Most first step 840 frames
// and check that it is still waiting, then 60 more and check that it has ended, so the client's
// own limit has to fall between those two points.
constexpr int kAnswerFrames = 900;

testkit::HttpAnswer reply(int status, std::string body)
{
    testkit::HttpAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

// Helpers for the tests against the job web API: two read the rows a player would see, two drive a
// whole step on the screen. An ASSERT inside a helper returns from that helper alone, so the
// calling test runs on after such a failure.
class FavouritesJobsWebVariantsTest : public FavouritesJobsWebEndToEndTest {
protected:
    // The names on the job page's visible ability rows.
    static std::vector<std::string> pageAbilities(SelectEquipment& screen)
    {
        // The page hands out its ability list by its interface, so the cast is needed to reach the
        // records. It gives null for a list of another type, which is reported with ADD_FAILURE
        // because an ASSERT cannot be used in a function that returns a value.
        const auto* pAdapter =
            dynamic_cast<const ItemJobAbilityList*>(screen.getJobPage()->getAbilityList().get());
        std::vector<std::string> names;
        if (!pAdapter) {
            ADD_FAILURE() << "the page has no ability list of the jobs";
            return names;
        }
        for (const auto& pRecord : pAdapter->getList()->getRecords()) {
            // Null and hidden records are left out, so the result holds just the visible names, in
            // the order of the list's records.
            if (pRecord && pRecord->getRoot()->isVisible()) {
                names.push_back(pRecord->getNameLabel()->getText());
            }
        }
        return names;
    }

    static std::vector<std::string> detailRows(const JobAbilityDetailWindow& window)
    {
        // Works like pageAbilities, but here visibility is asked of the record itself and not of a
        // root node.
        std::vector<std::string> names;
        for (const auto& pRecord : window.getRecords()) {
            if (pRecord && pRecord->isVisible()) {
                names.push_back(pRecord->getNameLabel()->getText());
            }
        }
        return names;
    }

    // Leaving the screen with nothing changed sends nothing and closes it.
    void leave(SelectEquipment& screen)
    {
        // Closing takes time, so frames run on before the screen is looked up on the stack.
        back(screen);
        harness().runFor(1.0);
        settle();
        EXPECT_FALSE(stacked<SelectEquipment>());
    }

    // Chooses job 1 on the change-job page, as the player releases its board.
    void changeToJobOne(SelectEquipment& screen)
    {
        touch(screen.getJobPage()->getChangeJobButton());
        settle();
        const auto pPage = stacked<ChangeJob>();
        ASSERT_TRUE(pPage);
        harness().runFor(0.5);
        // The first board is taken to be job 1's; the last check of this helper proves it, because
        // the callers rely on that job being current.
        touch(pPage->getBoardList()->getBoards().front()->getTouchButton());
        harness().runFor(1.0);
        ASSERT_EQ(screen.getCurrentDataSet()->jobID, 1);
    }
};

// The web server counts on through all rounds. The first costs 1 list request and 1 detail
// request, total 2; the second 3 and 1, total 6; the third 1 and 1, total 8. The good answer at
// the end makes it 9, which shows that each new screen asked again after a failure.
TEST_F(FavouritesJobsWebVariantsTest, AFailedMasterListLeavesThePageEmptyAndTheNextScreenAsksAgain)
{
    testkit::HttpAnswer broken;
    broken.closeWithoutAnswer = true;
    // One way the list request can fail, with the number of requests a single opening is expected
    // to cost. A broken connection is tried three times, whereas an answer that arrives, even a
    // useless one, is not asked for again.
    struct Failure {
        const char* name;
        testkit::HttpAnswer answer;
        std::size_t tries;
    };
    const std::vector<Failure> failures = {
        {"status 500", reply(500, "[]"), 1},
        {"connection closed", broken, 3},
        {"not JSON", reply(200, "<html>"), 1},
    };
    std::size_t asked = 0;
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        // Set before the screen opens, because opening it is what starts the list request.
        m_web.answer("/job/ability/", failure.answer);
        const auto pScreen = open();
        ASSERT_TRUE(pScreen);
        // The end of the request is awaited and not a filled table, since the table stays empty
        // after a failure.
        EXPECT_TRUE(harness().runUntil([] { return !JobAbilitySrcRequest::isRunning(); }));
        settle(10);
        asked += failure.tries;
        EXPECT_EQ(m_web.requestCount(), asked);
        EXPECT_TRUE(JobAbilitySrcTable::empty());
        EXPECT_EQ(pageAbilities(*pScreen), std::vector<std::string>());

        // The page still works: the job detail of the shown job opens and closes.
        touch(pScreen->getJobPage()->getShowJobAbilityButton());
        settle();
        const auto pDetail = stacked<JobAbilityDetailWindow>();
        ASSERT_TRUE(pDetail);
        // The lambda reads `asked` by reference and expects one more than it, so `asked` may be
        // raised only after this wait.
        EXPECT_TRUE(harness().runUntil([&] { return m_web.requestCount() == asked + 1; }));
        harness().runFor(0.5);
        ++asked;
        back(*pDetail);
        harness().runFor(1.0);
        leave(*pScreen);
    }

    // The answer mixes two jobs and is out of order. The page must leave out job 1's entry and
    // show job 3's with 5 before 10.
    m_web.answer("/job/ability/", reply(200, abilityAnswer({{3, 10}, {1, 5}, {3, 5}})));
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    EXPECT_TRUE(harness().runUntil([] { return !JobAbilitySrcTable::empty(); }));
    settle(10);
    EXPECT_EQ(pageAbilities(*pScreen), (std::vector<std::string>{"Ability3-5", "Ability3-10"}));
    EXPECT_EQ(m_web.requestCount(), asked + 1);
    leave(*pScreen);
    EXPECT_TRUE(sent().empty());
    // This line in the log would mean that a screen asked for the list while an earlier request
    // was still running.
    EXPECT_FALSE(log().contains("already requested"));
    EXPECT_EQ(notWired(), "");
}

TEST_F(FavouritesJobsWebVariantsTest, AMasterListOfFiveThousandAbilitiesIsReadUpToItsBound)
{
    // Three of the shown job first, then another job's up to the bound, then the shown job's again,
    // which lie past the bound and are never read.
    std::vector<std::pair<int, int>> answered = {{3, 5}, {3, 10}, {3, 20}};
    // Adds 4093 entries of job 7 to the three of job 3, which makes exactly 4096.
    while (answered.size() < 4096U) {
        answered.emplace_back(7, 1);
    }
    // Adds 904 more entries for the shown job. If one of them were read, Ability3-1 would turn up
    // on the page.
    while (answered.size() < 5000U) {
        answered.emplace_back(3, 1);
    }
    m_web.answer("/job/ability/", reply(200, abilityAnswer(answered)));
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    EXPECT_TRUE(harness().runUntil([] { return !JobAbilitySrcTable::empty(); }));
    settle(10);

    EXPECT_EQ(pageAbilities(*pScreen),
              (std::vector<std::string>{"Ability3-5", "Ability3-10", "Ability3-20"}));
    ASSERT_TRUE(JobAbilitySrcTable::find(7));
    // Of the 4096 entries read, three belong to job 3, which leaves 4093 for job 7.
    EXPECT_EQ(JobAbilitySrcTable::find(7)->getAbilities().size(), 4093U);
    EXPECT_TRUE(log().contains("5000 elements, the first 4096 read"));
    EXPECT_EQ(m_web.requestLines(), (std::vector<std::string>{"GET /job/ability/"}));

    // A second visit finds the table filled and asks nothing.
    leave(*pScreen);
    const auto pAgain = open();
    ASSERT_TRUE(pAgain);
    settle(10);
    EXPECT_EQ(pageAbilities(*pAgain), (std::vector<std::string>{"Ability3-5", "Ability3-10", "Ability3-20"}));
    // The count is still the one from the first visit, so the rows of the second came from the
    // table kept between screens.
    EXPECT_EQ(m_web.requestCount(), 1U);
    leave(*pAgain);
    EXPECT_TRUE(sent().empty());
}

TEST_F(FavouritesJobsWebVariantsTest, ALateDetailOfAnotherJobNeverShowsInTheWindowOfTheJobAskedLast)
{
    // Job 3's answer comes while job 1's request waits, which answers last: the server holds each
    // answer until the test lets it go.
    m_web.answer("/job/abilitydetail/3", reply(200, jobtest::detailAnswer(3, {5, 10})));
    // Both answers are held before the screen opens, so neither can slip through before the test
    // has set up the overlap.
    m_web.hold("/job/abilitydetail/3");
    m_web.answer("/job/abilitydetail/1", reply(200, jobtest::detailAnswer(1, {7, 8, 9})));
    m_web.hold("/job/abilitydetail/1");
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    EXPECT_TRUE(harness().runUntil([] { return !JobAbilitySrcRequest::isRunning(); }));
    // A reference to the shared table, so the waits below see each detail as soon as it is stored.
    const JobAbilityDetailTable& table = JobAbilityDetailTable::getInstance();

    touch(pScreen->getJobPage()->getShowJobAbilityButton());
    settle();
    const auto pDetail = stacked<JobAbilityDetailWindow>();
    ASSERT_TRUE(pDetail);
    // Job 3's request must have reached the server before the job is changed, or the two requests
    // would not overlap.
    EXPECT_TRUE(harness().runUntil([&] { return asked("GET /job/abilitydetail/3") == 1U; }));
    back(*pDetail);
    harness().runFor(0.5);
    changeToJobOne(*pScreen);
    touch(pScreen->getJobPage()->getShowJobAbilityButton());
    settle();
    // The window is the same object as before and not a new one, so rows of job 3 could appear in
    // it if a late answer were shown without checking its job.
    ASSERT_EQ(stacked<JobAbilityDetailWindow>(), pDetail);
    EXPECT_TRUE(harness().runUntil([&] { return asked("GET /job/abilitydetail/1") == 1U; }));
    // Checks the premise of the test: if job 3's detail were already stored, the rest would pass
    // without showing anything about late answers.
    ASSERT_FALSE(table.findJobList(3)) << "job 3's answer came before job 1 was asked for";
    // The overlap has to be noted in the log, although job 1's request did reach the server.
    EXPECT_TRUE(log().contains("Request is already being call, this call is canceled."));

    m_web.release("/job/abilitydetail/3");
    // Waits for the table and not for the window, because job 3's detail is to be stored while the
    // open window, now showing job 1, stays empty with its list hidden.
    EXPECT_TRUE(harness().runUntil([&] { return table.findJobList(3) != nullptr; }));
    settle(10);
    ASSERT_FALSE(table.findJobList(1)) << "job 1's answer came before job 3's";
    EXPECT_EQ(detailRows(*pDetail), std::vector<std::string>());
    EXPECT_FALSE(pDetail->getListScroll()->isVisible());

    m_web.release("/job/abilitydetail/1");
    // Three rows can only be job 1's answer, as job 3's has two.
    EXPECT_TRUE(harness().runUntil([&] { return detailRows(*pDetail).size() == 3U; }));
    settle(10);
    EXPECT_EQ(detailRows(*pDetail), (std::vector<std::string>{"Skill7", "Skill8", "Skill9"}));
    EXPECT_TRUE(pDetail->isVisible());
    EXPECT_EQ(asked("GET /job/abilitydetail/3"), 1U);
    EXPECT_EQ(asked("GET /job/abilitydetail/1"), 1U);

    // Kept as it came, job 3's detail shows without a new request when its window opens again.
    back(*pDetail);
    harness().runFor(0.5);
    // Opened through the port because the page's own button would ask for the current job, which
    // is now 1.
    FeaturePorts::get<EquipmentJobsPort>().openJobAbilityDetail(pScreen->getLayoutRect(), 3,
                                                                pScreen->getCurrentDataSet()->inventory);
    settle();
    EXPECT_EQ(detailRows(*pDetail), (std::vector<std::string>{"Skill5", "Skill10"}));
    EXPECT_EQ(asked("GET /job/abilitydetail/3"), 1U);
    back(*pDetail);
    harness().runFor(0.5);
    EXPECT_EQ(notWired(), "");
}

// The game server says nothing by itself in these tests. A test reads the number out of a sent
// message and uses it later to hand in an answer that comes after the client has given up.
class FavouritesJobsSilenceTest : public FavouritesJobsEndToEndTest {};

TEST_F(FavouritesJobsSilenceTest, AnUnansweredStoreEndsAsUnknownAndItsLateAnswerChangesNothing)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    settle(120);
    const auto pList = openTheList(*pScreen);
    ASSERT_TRUE(pList);
    tapRow(*pList, 0);
    settle();
    const auto pSave = stacked<FavoriteOperation>();
    ASSERT_TRUE(pSave);
    touch(pSave->getYesButton());
    settle();
    const auto pEdit = stacked<FavoriteOperationNameEdit>();
    ASSERT_TRUE(pEdit);
    pEdit->getTextInput()->setText("Main");
    // Going back from the name edit does not cancel: it sends the store with the typed name, as
    // the message read below shows.
    back(*pEdit);
    harness().step(30);
    const std::string store = awaitRequest(0);
    // Each read moves the reader on, so the fields must be taken in the order they were sent. The
    // request number is kept to address the late answer to this very request.
    testkit::GameProcedureReader reader(store);
    EXPECT_EQ(reader.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES);
    const std::uint32_t storeId = reader.u32();
    EXPECT_EQ(reader.u32(), 1U);
    EXPECT_EQ(reader.u32(), 1U);
    EXPECT_EQ(reader.text(), "Main");
    // The button stays locked until the request ends, which is what keeps a second tap from
    // sending the store again.
    EXPECT_FALSE(pSave->getYesButton()->isEnabled());

    // A second Yes while waiting does nothing.
    touch(pSave->getYesButton());
    harness().step(kAnswerFrames - 60);
    // No message may show at this point, since 840 frames are still within the time allowed for an
    // answer.
    EXPECT_EQ(m_shown, std::vector<std::string>());
    harness().step(60);
    settle();
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Unknown error"}));
    EXPECT_TRUE(log().contains("unanswered: answered as UNKNOWN"));
    EXPECT_TRUE(pSave->isVisible());
    EXPECT_TRUE(pSave->getYesButton()->isEnabled());
    EXPECT_EQ(rowNames(*pList), (std::vector<std::string>{"Set 1", "Pair", "Set 3"}));

    // Lets the ended request lie for a while, then answers it with OK. That OK must bring no
    // second message and must leave the rows as they were.
    harness().step(100);
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, storeId,
                               GmClProto::fav_result(GmClProto::fav_result::OK)));
    settle();
    EXPECT_EQ(m_shown.size(), 1U);
    EXPECT_EQ(FavoriteEquipments::getSet(1).name, "");
    EXPECT_EQ(rowNames(*pList), (std::vector<std::string>{"Set 1", "Pair", "Set 3"}));

    // The save window and the list close as after any failure.
    back(*pSave);
    settleClose();
    EXPECT_FALSE(pSave->isVisible());
    back(*pList);
    settleClose();
    EXPECT_FALSE(pList->isVisible());
    // The list holds the one store and nothing else, so neither the second Yes nor the late answer
    // caused another message.
    EXPECT_EQ(sent(), std::vector<std::string>{store});
    EXPECT_EQ(notWired(), "");
}

TEST_F(FavouritesJobsSilenceTest, AnUnansweredRenameUnlocksTheSelectWindowWithTheStoredName)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    settle(120);
    const auto pList = openTheList(*pScreen);
    ASSERT_TRUE(pList);
    tapRow(*pList, 1);
    settle();
    const auto pSelect = stacked<FavoriteOperationSelect>();
    ASSERT_TRUE(pSelect);
    gui::TextInput* pInput = pSelect->getTextInput();
    pInput->setText("Duo");
    // Calls the window's handler for the end of typing directly, as the input would on return;
    // this is what sends the rename.
    pSelect->editingReturn(pInput);
    testkit::GameProcedureReader rename(awaitRequest(0));
    EXPECT_EQ(rename.procedureId(), Ids::FUNCTION_ID_C_GMCL_STORE_FAVORITE_SET_NAME);
    const std::uint32_t renameId = rename.u32();
    // Rows count from 0 and sets from 1, so the tapped row 1 is set 2.
    EXPECT_EQ(rename.u32(), 2U);
    EXPECT_EQ(rename.text(), "Duo");
    EXPECT_TRUE(rename.atEnd());

    // While the server is asked the window refuses to close.
    back(*pSelect);
    settleClose();
    EXPECT_TRUE(pSelect->isVisible());
    EXPECT_TRUE(pSelect->isRequesting());
    harness().step(kAnswerFrames - 60);
    // Still waiting after 840 frames; the next 60 must bring the end of the request and with it
    // the unlocked window.
    EXPECT_TRUE(pSelect->isRequesting());
    harness().step(60);
    settle();
    EXPECT_FALSE(pSelect->isRequesting());
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Unknown error"}));
    // The typed "Duo" is given up for the stored "Pair", so the input does not show a name the
    // server never confirmed.
    EXPECT_EQ(pInput->getText(), "Pair");

    harness().step(100);
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_FAVORITE_SET_NAME_Response, renameId,
                               GmClProto::fav_result(GmClProto::fav_result::OK)));
    settle();
    // The late OK must not bring the abandoned "Duo" back, neither in the stored set nor in the
    // input.
    EXPECT_EQ(FavoriteEquipments::getSet(2).name, "Pair");
    EXPECT_EQ(pInput->getText(), "Pair");
    EXPECT_EQ(m_shown.size(), 1U);

    back(*pSelect);
    settleClose();
    EXPECT_FALSE(pSelect->isVisible());
    EXPECT_EQ(rowNames(*pList), (std::vector<std::string>{"Set 1", "Pair", "Set 3"}));
    EXPECT_EQ(sent().size(), 1U);
    EXPECT_EQ(notWired(), "");
}

TEST_F(FavouritesJobsSilenceTest, UnansweredPvPGetsEndAsFailedAndTheListShowsEverySetEmpty)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    settle(120);
    // Loads straight through the table before the list is opened, so the list is first built when
    // all three gets have already failed.
    PvPTable::getInstance()->loadFromServer();
    EXPECT_TRUE(harness().runUntil([&] { return sent().size() == 3U; }, 60));
    std::vector<std::uint32_t> numbers;
    for (std::uint32_t index = 0; index < 3; ++index) {
        const std::string get = sent().at(index);
        // The number read from the message is put back into a complete message built here.
        // Comparing the two therefore checks the procedure and the index as well, and the number
        // is kept for the late answer.
        numbers.push_back(testkit::GameProcedureReader(get).u32());
        EXPECT_EQ(get,
                  itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS, numbers.back(), index));
    }
    harness().step(kAnswerFrames - 60);
    EXPECT_EQ(PvPTable::getInstance()->getLoadState(), PvPTable::LoadState::Loading);
    harness().step(60);
    settle();
    // Failed gets count as finished, so the table ends as Loaded and the list can open instead of
    // waiting for ever.
    EXPECT_EQ(PvPTable::getInstance()->getLoadState(), PvPTable::LoadState::Loaded);
    EXPECT_TRUE(
        log().contains("request " + std::to_string(numbers.back()) + " unanswered, ended as failed."));

    const auto pList = openThePvPList(*pScreen);
    ASSERT_TRUE(pList);
    const std::vector<std::string> shown = pvpRowNames(*pList);
    // Three gets but two rows: the store test below shows that row 0 is saved under index 1.
    EXPECT_EQ(shown, (std::vector<std::string>{"Set 1", "Set 2"}));

    harness().step(100);
    for (std::uint32_t index = 0; index < 3; ++index) {
        // Each late record carries a name and a weapon, so taking over even one of them would show
        // in the table or in the rows.
        answer(pvpRecord(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS_Response, numbers.at(index), index,
                         "Late", 1, {kWeapon}));
    }
    settle();
    EXPECT_TRUE(log().contains("late answer to request " + std::to_string(numbers.front()) + " dropped."));
    // A late answer has to be recognised as belonging to an ended request, and not be reported as
    // one whose number was never known.
    EXPECT_FALSE(log().contains("Not found request data"));
    EXPECT_TRUE(PvPTable::getInstance()->getDataTable().empty());
    EXPECT_EQ(pvpRowNames(*pList), shown);

    back(*pList);
    settleClose();
    EXPECT_FALSE(pList->isVisible());
    EXPECT_EQ(sent().size(), 3U);
    EXPECT_EQ(notWired(), "");
}

TEST_F(FavouritesJobsSilenceTest, AnUnansweredPvPStoreUnlocksTheOperationWindowAndKeepsTheRows)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    settle(120);
    // Loading the sets sends the first three messages, so the store below is message 3, counted
    // from 0.
    loadThePvPSets();
    const auto pList = openThePvPList(*pScreen);
    ASSERT_TRUE(pList);
    const std::vector<std::string> before = pvpRowNames(*pList);
    touch(pvpRows(*pList).at(0)->getRecordButton());
    settle();
    const auto pChoice = stacked<PvPFavoriteOperationSelect>();
    ASSERT_TRUE(pChoice);
    touch(pChoice->getSaveButton());
    settleClose();
    const auto pSave = stacked<PvPFavoriteOperation>();
    ASSERT_TRUE(pSave);
    touch(pSave->getYesButton());
    settle();
    const auto pEdit = stacked<FavoriteOperationNameEdit>();
    ASSERT_TRUE(pEdit);
    pEdit->getTextInput()->setText("Duel");
    // The name edit is left by its close button here, which also goes on to send the store with
    // the typed name.
    touch(pEdit->getCloseButton());
    harness().step(30);
    const std::string store = awaitRequest(3);
    const std::uint32_t storeId = testkit::GameProcedureReader(store).u32();
    const std::vector<uidItemUID> worn =
        pScreen->getPvPDataSet()->inventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON)->getOrder();
    // Compares the whole message: index 1 for row 0, the typed name, and the job and weapons taken
    // from the screen's PvP data, the weapons in their order in the working box.
    EXPECT_EQ(store, pvpRecord(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS, storeId, 1, "Duel",
                               static_cast<unsigned>(pScreen->getPvPDataSet()->jobID), worn));

    // Waiting, the window takes neither its buttons nor the back key.
    back(*pSave);
    touch(pSave->getYesButton());
    settleClose();
    EXPECT_TRUE(pSave->isVisible());
    harness().step(kAnswerFrames);
    settle();
    EXPECT_TRUE(log().contains("store pvp equipments[1] request " + std::to_string(storeId) +
                               " unanswered, ended as failed."));
    EXPECT_TRUE(pSave->isVisible());
    // Unlike the favourite store, which shows "Unknown error", a PvP store that gets no answer is
    // only noted in the log, and its window stays open.
    EXPECT_EQ(m_shown, std::vector<std::string>());

    harness().step(100);
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS_Response, storeId,
                               GmClProto::item_result(GmClProto::item_result::OK)));
    settle();
    EXPECT_TRUE(log().contains("late answer to request " + std::to_string(storeId) + " dropped."));
    EXPECT_FALSE(log().contains("Not found request data"));
    EXPECT_EQ(pvpRowNames(*pList), before);

    back(*pSave);
    settleClose();
    EXPECT_FALSE(pSave->isVisible());
    EXPECT_EQ(pvpRowNames(*pList), before);
    // Three gets from loading and one store make 4, so the Yes tapped while waiting sent nothing.
    EXPECT_EQ(sent().size(), 4U);
    EXPECT_EQ(notWired(), "");
}

} // namespace
} // namespace jqv
