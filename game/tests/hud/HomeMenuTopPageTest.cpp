/*
 * Opens the home menu page through the back HUD and checks three sides of it: the messages a
 * scripted game peer receives, the community requests the local web server answers, and the data
 * fed to a detail view. Recording classes behind the home page port stand in for the detail view
 * and the record handling, so tests read counters and last values. The own character's data, the
 * web answer and the choice of a detail view must be set before openPage(), because the page uses
 * them while opening. Later changes arrive as raised events and need frames to run before they
 * show.
 */
#include "hud/HomeMenuTopPage.h"

#include "BackHudFixture.h"

#include "base/object/CCCapsule.h"
#include "hud/port/HomePagePort.h"
#include "network/port/OwnPort.h"
#include "system/input/KeypadEventDispatcher.h"

#include "game/testing/login/LoggedInGame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::HomeMenuTopPage;
using jqv::gui::WindowManager;

constexpr std::uint32_t kObjectStateRequest = 0x1ec76ca1;
constexpr std::uint32_t kPaymentPointUpdate = 0x86007d2b;
// The upper half is 7 and the lower half 4242, so the id does not fit in 32 bits. A page that sent
// or compared only one half would fail the checks on this value.
constexpr std::uint64_t kLoginCUID = (std::uint64_t{7} << 32) | 4242u;

// A detail view that counts what the page feeds it.
class RecordedDetail : public jqv::CharacterDetailPart {
public:
    static RecordedDetail* create()
    {
        auto* pDetail = new RecordedDetail();
        return engine::finishCreate(pDetail, pDetail->init());
    }

    void visitDetail(const jqv::GiftUpdateInfo& info) override
    {
        // The gifts come first, so the character visit that follows counts both.
        EXPECT_EQ(giftVisits, visits);
        ++giftVisits;
        gifts = info;
    }
    void visitDetail(const jqv::HomeCharacterUpdateInfo& info) override
    {
        ++visits;
        shown = info;
    }
    // The flag is ignored; only the number of calls matters to the tests.
    void refresh(bool) override { ++refreshes; }
    jqv::gui::Component* getRankingBtn() const override { return nullptr; }

    int visits = 0;
    int giftVisits = 0;
    int refreshes = 0;
    jqv::HomeCharacterUpdateInfo shown;
    jqv::GiftUpdateInfo gifts{0, 0};
};

// Only the sex varies and the other values are fixed, so two calls with the same argument give
// shapes that compare equal. That lets a test build its expected shape afresh.
jqv::ShapeInfo shapeOfSex(int sex)
{
    jqv::ShapeInfo shape;
    shape.setShapeInfo(sex, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1.0f);
    return shape;
}

// The community's detail view and record as the page hands them on: a test chooses whether there
// is a view and whether an answer is a record.
class RecordedHomePage : public jqv::HomePagePort {
public:
    // withDetail must be set before the page opens, since the page asks for its view then. The
    // pointer is kept without ownership for the test to read, and a further call would replace it.
    jqv::CharacterDetailPart* createCharacterDetail() override
    {
        pDetail = withDetail ? RecordedDetail::create() : nullptr;
        return pDetail;
    }
    bool updateCommunityCharInfo(const json11::Json& answer, std::string& error) override
    {
        // Counted before the check, so a rejected answer counts too: the NoRecord case expects one
        // record together with a logged failure.
        ++records;
        // json11 gives a null value for a missing key, so an absent id and one of another type are
        // both rejected here.
        if (!answer["hunter_id"].is_number()) {
            error = "no hunter id";
            return false;
        }
        return true;
    }
    void refreshSixthSense() override { ++sixthSenseRefreshes; }
    void writeBackPendingFusionResult() override { ++fusionWriteBacks; }

    bool withDetail = false;
    RecordedDetail* pDetail = nullptr;
    int records = 0;
    int sixthSenseRefreshes = 0;
    int fusionWriteBacks = 0;
};

// The home page as the back HUD's menu button opens it, with the game connection to a scripted
// peer and the community API on the local web server.
class HomeMenuTopPageTest : public BackHudFixture {
protected:
    // The login id lives on a port reached through FeaturePorts, not in this fixture, so it is set
    // back to zero for whatever runs next.
    ~HomeMenuTopPageTest() override { jqv::FeaturePorts::get<jqv::OwnPort>().setLoginCUID(0); }

    // Gives null when the HUD does not start or no page is found, so callers assert the result
    // before using it. The login id is set before the menu opens because the page's opening
    // requests carry it. A few frames run before the search to let the window appear.
    std::shared_ptr<HomeMenuTopPage> openPage()
    {
        if (!startHud()) {
            return nullptr;
        }
        jqv::FeaturePorts::get<jqv::OwnPort>().setLoginCUID(kLoginCUID);
        hud().openHomeMenu();
        harness().step(3);
        return WindowManager::searchWindow<HomeMenuTopPage>();
    }

    // The object-state requests the peer received, as the flag state of each.
    std::vector<bool> objectStates() const
    {
        // Each call reads the peer's whole history again from the start, so after opening and
        // closing the result is {true, false}, not just the newest state.
        std::vector<bool> states;
        for (testkit::GameProcedureReader reader : m_server.sent(kObjectStateRequest)) {
            // The high half is read in a statement of its own because the operands of | have no
            // fixed evaluation order; two reads in one expression could swap the halves.
            const std::uint64_t high = reader.u32();
            const std::uint64_t cuid = (high << 32) | reader.u32();
            EXPECT_EQ(kLoginCUID, cuid);
            EXPECT_EQ(HomeMenuTopPage::kObjectStateInMenu, static_cast<int>(reader.u32()));
            states.push_back(reader.boolean());
        }
        return states;
    }

    // The peer is there from the start but no connection exists until a test calls login(), which
    // is how the offline case is made.
    testkit::LoggedInGame m_server{harness()};
    // Declared before the port that takes ownership of it, since members are initialised in order
    // of declaration. This pointer is only a view for the tests and must not be deleted.
    RecordedHomePage* m_pHomePage = new RecordedHomePage();
    testkit::ScopedPort<jqv::HomePagePort> m_homePagePort{std::unique_ptr<jqv::HomePagePort>(m_pHomePage)};
};

TEST_F(HomeMenuTopPageTest, OpeningAndClosingThePageTellsTheServerAndRefreshesThePaymentPoints)
{
    // Logging in comes before the page opens, because the page sends its messages on opening and
    // would otherwise have no connection for them.
    m_server.login();
    const std::shared_ptr<HomeMenuTopPage> pPage = openPage();
    ASSERT_NE(nullptr, pPage);
    EXPECT_TRUE(pPage->hasAttribute(0x10011));
    EXPECT_EQ(1, m_pHomePage->sixthSenseRefreshes);
    EXPECT_EQ(1, m_pHomePage->fusionWriteBacks) << "each entry writes a pending fusion result back";

    ASSERT_TRUE(m_server.awaitSent(kPaymentPointUpdate, 1));
    testkit::GameProcedureReader payment = m_server.sent(kPaymentPointUpdate).at(0);
    EXPECT_EQ("OID", payment.text());
    EXPECT_EQ(2, payment.i32());
    EXPECT_EQ("AT", payment.text());
    // Only the payment update was waited for, so this also relies on the object state having
    // reached the peer by then.
    EXPECT_EQ(std::vector<bool>{true}, objectStates());

    WindowManager::closeWindow(pPage);
    harness().step(3);
    // The count covers the whole test: one request from opening and one from closing.
    ASSERT_TRUE(m_server.awaitSent(kObjectStateRequest, 2));
    EXPECT_EQ((std::vector<bool>{true, false}), objectStates());
}

TEST_F(HomeMenuTopPageTest, WithoutAGameConnectionThePageStillOpensAndSendsNothing)
{
    // There is no login() here, so both opening and closing run without a connection.
    const std::shared_ptr<HomeMenuTopPage> pPage = openPage();
    ASSERT_NE(nullptr, pPage);

    WindowManager::closeWindow(pPage);
    harness().step(3);
    EXPECT_TRUE(m_server.sent(kObjectStateRequest).empty());
}

TEST_F(HomeMenuTopPageTest, TheCommunityRecordIsAskedOnceAtATimeForTheLoggedInCharacter)
{
    testkit::HttpAnswer slow;
    slow.body = R"({"hunter_id":77})";
    // The delay outlasts the few frames openPage() runs, so the first request is still under way
    // when the second one is made below.
    slow.delay = std::chrono::milliseconds(200);
    m_web.answer("/api/char_detail", slow);
    const std::shared_ptr<HomeMenuTopPage> pPage = openPage();
    ASSERT_NE(nullptr, pPage);
    ASSERT_TRUE(pPage->isCommunityRequestPending());

    // Asked again while the first answer is outstanding. The call has to be dropped, not queued,
    // or the web server would count two requests and the port two records.
    pPage->requestCommunityCharInfo();
    ASSERT_TRUE(runUntil([&pPage] { return !pPage->isCommunityRequestPending(); }));
    ASSERT_EQ(1u, m_web.requestCount());
    const std::string target = m_web.requests().at(0).target;
    // Owner and target are both the logged-in character, since the page shows the player's own
    // record.
    EXPECT_NE(std::string::npos, target.find("owner=" + std::to_string(kLoginCUID))) << target;
    EXPECT_NE(std::string::npos, target.find("target=" + std::to_string(kLoginCUID))) << target;
    EXPECT_EQ(1, m_pHomePage->records);
}

// One answer from the web server and what should come of it: records is how often the port is
// handed a parsed answer, and logged is whether the failure line appears.
struct AnswerCase {
    const char* name;
    int status;
    const char* body;
    int records;
    bool logged;
};

class HomeMenuTopPageAnswerTest : public HomeMenuTopPageTest,
                                  public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(HomeMenuTopPageAnswerTest, TheCommunityAnswerIsReadOnlyWhenItIsARecord)
{
    const AnswerCase& c = GetParam();
    testkit::HttpAnswer answer;
    answer.status = c.status;
    answer.body = c.body;
    m_web.answer("/api/char_detail", answer);
    const std::shared_ptr<HomeMenuTopPage> pPage = openPage();
    ASSERT_NE(nullptr, pPage);
    ASSERT_TRUE(runUntil([&pPage] { return !pPage->isCommunityRequestPending(); }));

    EXPECT_EQ(c.records, m_pHomePage->records);
    EXPECT_EQ(c.logged, log().contains("[ HomeMenuTopPage ] failed to CommunityCharInfo::updateInfo"));
}

// The 404 carries a valid body to show that the status alone stops it, without a log line.
// Malformed text is logged but never reaches the port. Valid JSON without an id does reach the
// port, is refused there and is logged.
INSTANTIATE_TEST_SUITE_P(Answers, HomeMenuTopPageAnswerTest,
                         ::testing::Values(AnswerCase{"Record", 200, R"({"hunter_id":77})", 1, false},
                                           AnswerCase{"NotFound", 404, R"({"hunter_id":77})", 0, false},
                                           AnswerCase{"Malformed", 200, "{not json", 0, true},
                                           AnswerCase{"NoRecord", 200, R"({"name":"Aria"})", 1, true}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                             // The name becomes part of the test's name, so it has to be unique
                             // and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

TEST_F(HomeMenuTopPageTest, OwnCharacterEventsWithinHalfASecondCauseOneRefreshOfTheDetailView)
{
    m_pHomePage->withDetail = true;
    const std::shared_ptr<HomeMenuTopPage> pPage = openPage();
    ASSERT_NE(nullptr, pPage);
    RecordedDetail& detail = *m_pHomePage->pDetail;
    EXPECT_EQ(1, detail.visits);
    // Longer than the half second, so the interval begun by opening has run out and any leftover
    // change would have shown up as a second visit.
    harness().runFor(0.6);
    EXPECT_EQ(1, detail.visits);

    jqv::HudPlayerParam param;
    param.level = 31;
    param.jobID = 4;
    m_pOwn->raise(jqv::OwnCharacterPort::kEventPlayerParam,
                  jqv::CCCapsule<jqv::HudPlayerParam>::create(param));
    // This event and the next carry no usable player data, yet they fall into the same interval as
    // the one above. Three events therefore give one more visit, from 1 to 2.
    m_pOwn->raise(3, jqv::CCCapsule<int>::create(1));
    m_pOwn->raise(5);
    harness().runFor(0.6);

    EXPECT_EQ(2, detail.visits);
    EXPECT_EQ(2, detail.refreshes);
    EXPECT_EQ(31, detail.shown.level);
    EXPECT_EQ(4, detail.shown.jobID);
    EXPECT_EQ(kLoginCUID, detail.shown.cuid);
    EXPECT_EQ("Aria", detail.shown.name);
    EXPECT_TRUE(detail.shown.flag);
}

TEST_F(HomeMenuTopPageTest, TheDetailViewShowsTheOwnCharactersRankStatusLookProfileAndGifts)
{
    // All values are set before opening, so the first visit alone must carry them; no event is
    // raised in this test.
    m_pHomePage->withDetail = true;
    m_pOwn->param.hunterRank = 12;
    m_pOwn->status.attack = 300;
    m_pOwn->status.darkResistance = 21;
    m_pOwn->shape = shapeOfSex(1);
    m_pOwn->profile = "Out hunting";
    m_pOwn->gifts = jqv::GiftUpdateInfo(3, 1);
    const std::shared_ptr<HomeMenuTopPage> pPage = openPage();
    ASSERT_NE(nullptr, pPage);
    const RecordedDetail& detail = *m_pHomePage->pDetail;

    ASSERT_EQ(1, detail.giftVisits);
    EXPECT_EQ(3, detail.gifts.iGiftNum);
    EXPECT_EQ(1, detail.gifts.iCharacterGiftNum);
    EXPECT_EQ(12, detail.shown.hunterRank);
    EXPECT_EQ(300, detail.shown.status.attack);
    EXPECT_EQ(21, detail.shown.status.darkResistance);
    EXPECT_TRUE(detail.shown.shape.equals(shapeOfSex(1)));
    EXPECT_EQ("Out hunting", detail.shown.profile);
}

TEST_F(HomeMenuTopPageTest, StatusLookAndGiftEventsReplaceWhatTheViewShowsAndForeignObjectsAreIgnored)
{
    m_pHomePage->withDetail = true;
    const std::shared_ptr<HomeMenuTopPage> pPage = openPage();
    ASSERT_NE(nullptr, pPage);
    const RecordedDetail& detail = *m_pHomePage->pDetail;
    // Each type is raised once with an object of the wrong class and once with none. Neither may
    // mark the page as changed, so the visit count is still 1 after the interval.
    for (int type : {jqv::OwnCharacterPort::kEventStatus, jqv::OwnCharacterPort::kEventShapeInfo,
                     jqv::OwnCharacterPort::kEventGift}) {
        m_pOwn->raise(type, jqv::CCCapsule<int>::create(1));
        m_pOwn->raise(type);
    }
    harness().runFor(0.6);
    ASSERT_EQ(1, detail.visits);

    GmClProto::t_GmBasicStatus status;
    status.hitPoint = 950;
    m_pOwn->raise(jqv::OwnCharacterPort::kEventStatus,
                  jqv::CCCapsule<GmClProto::t_GmBasicStatus>::create(status));
    m_pOwn->raise(jqv::OwnCharacterPort::kEventShapeInfo,
                  jqv::CCCapsule<jqv::ShapeInfo>::create(shapeOfSex(1)));
    m_pOwn->raise(jqv::OwnCharacterPort::kEventGift,
                  jqv::CCCapsule<jqv::GiftUpdateInfo>::create(jqv::GiftUpdateInfo(8, 2)));
    // The three valid events share one interval and so arrive in a single second visit.
    harness().runFor(0.6);

    EXPECT_EQ(2, detail.visits);
    EXPECT_EQ(950, detail.shown.status.hitPoint);
    EXPECT_TRUE(detail.shown.shape.equals(shapeOfSex(1)));
    EXPECT_EQ(8, detail.gifts.iGiftNum);
    EXPECT_EQ(2, detail.gifts.iCharacterGiftNum);
}

TEST_F(HomeMenuTopPageTest, HidingThePageHidesOnlyItsDetailView)
{
    m_pHomePage->withDetail = true;
    const std::shared_ptr<HomeMenuTopPage> pPage = openPage();
    ASSERT_NE(nullptr, pPage);

    // The page itself goes on reporting that it is visible, so isVisible() on the page does not
    // tell whether its detail view is shown.
    pPage->setVisible(false);
    EXPECT_FALSE(m_pHomePage->pDetail->isVisible());
    EXPECT_TRUE(pPage->isVisible());
    pPage->setVisible(true);
    EXPECT_TRUE(m_pHomePage->pDetail->isVisible());
}

TEST_F(HomeMenuTopPageTest, WithoutADetailViewTheChangesWaitAndNothingIsFed)
{
    const std::shared_ptr<HomeMenuTopPage> pPage = openPage();
    ASSERT_NE(nullptr, pPage);

    EXPECT_EQ(nullptr, pPage->getRankingBtn());
    // The changes from opening are still marked because no view has taken them.
    EXPECT_TRUE(pPage->isDirty());
}

TEST_F(HomeMenuTopPageTest, TheBackKeyClosesTheMenuPagesExceptDuringTheEquipmentTutorial)
{
    const std::shared_ptr<HomeMenuTopPage> pPage = openPage();
    ASSERT_NE(nullptr, pPage);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};

    // With flag 62 set and 63 missing the back key is ignored. Once 63 is added below, the same
    // key closes the page.
    m_pOwn->flags.insert(62);
    pPage->onKeypadClicked(&back);
    // Frames run before the search, so a close that takes effect later would be noticed too.
    harness().step(3);
    EXPECT_NE(nullptr, WindowManager::searchWindow<HomeMenuTopPage>());

    m_pOwn->flags.insert(63);
    pPage->onKeypadClicked(&back);
    harness().step(3);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<HomeMenuTopPage>());
}

} // namespace
