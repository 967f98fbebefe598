#include "community_model/GpsInfoController.h"

#include "../community/CommunityFixture.h"
#include "../community/GpsBoardScript.h"

#include "base/json11/Json.h"
#include "community_model/gpsweb/CharacterInfo.h"
#include "item/ItemRequestID.h"
#include "network/field/GpsSearchLocationBonus_Response.h"
#include "network/field/GpsSubmitCharLocation_Response.h"

#include "protocol/common/t_CUIDList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

using communitytest::answered;
using communitytest::asFloat;
using communitytest::CommunityFixture;
using communitytest::halves;
using communitytest::kLatitude;
using communitytest::kLocationAllowed;
using communitytest::kLongitude;
using communitytest::kOwnCUID;
using jqv::GpsInfoController;
using jqv::GpsSearchLocationBonus_Response;
using jqv::GpsSubmitCharLocation_Response;
using standin::DesktopLocationContract;
using ::testing::ElementsAre;

// The scripted bonus answers carry the location board's kind, the quest enchant's.
constexpr int kQuestEnchant = jqv::GpsBoard::kBonusKind;
constexpr const char* kConfigPath = "/api/get_location_config/";

class GpsInfoControllerTest : public CommunityFixture {
protected:
    GpsInfoControllerTest() { startCommunity(); }

    // The callback holds a bare pointer to the fixture, so it must not run once m_fixes is gone.
    std::function<void(bool)> fixRecorder(const std::string& name)
    {
        return [this, name](bool ok) { m_fixes.push_back(name + (ok ? ":ok" : ":ng")); };
    }

    GpsInfoController::RequestLocationInfo request(const std::string& name)
    {
        GpsInfoController::RequestLocationInfo info;
        info.callback = fixRecorder(name);
        return info;
    }

    // A null response is recorded as -1, which keeps it apart from the result 0 that a failed
    // submit is expected to carry.
    GpsInfoController::SubmitCallback submitRecorder(const std::string& name)
    {
        return [this, name](GpsSubmitCharLocation_Response* pResponse) {
            m_submits.push_back(name + ":" + std::to_string(pResponse ? pResponse->result.value : -1));
        };
    }

    // Records result, number of characters and number of rates, so "bonus:1:3:3" is result 1 with
    // three of each. The response is dereferenced without a test, so a failed search has to
    // deliver a response object too.
    GpsInfoController::BonusCallback bonusRecorder(const std::string& name)
    {
        return [this, name](GpsSearchLocationBonus_Response* pResponse) {
            m_bonuses.push_back(name + ":" + std::to_string(pResponse->result.value) + ":" +
                                std::to_string(pResponse->characters.size()) + ":" +
                                std::to_string(pResponse->rates.size()));
        };
    }

    // Runs frames until the waiting fix answers have come from the location stand-in's thread.
    bool fixesReach(std::size_t count)
    {
        return runUntil([&] {
            java().waitForAnswers();
            // The count runs from the last time m_fixes was cleared. A test that keeps its earlier
            // answers therefore passes the running total, as the fourth request of the unusable
            // setting test does with 4.
            return m_fixes.size() >= count;
        });
    }

    // Brings the setting in by the ordinary route: a location request makes the controller fetch
    // it, and one recorded answer shows that the fetch is over. Only the count is checked, because
    // a setting that refuses the service answers "setting:ng". m_fixes must be empty on entry, or
    // an old answer would end the wait early. With the default setting the call also leaves a
    // fresh fix at kLatitude and kLongitude, which the submit and search tests build on.
    void knowTheSetting(const char* setting = kLocationAllowed)
    {
        m_web.answer(kConfigPath, answered(200, setting));
        GpsInfoController::requestLocation(request("setting"));
        ASSERT_TRUE(fixesReach(1));
        m_fixes.clear();
    }

    standin::DesktopJavaSide& java() const { return m_script.java(); }

    // The setup in knowTheSetting may already have started the device, so tests that use this
    // after it compare with a count taken beforehand instead of with zero.
    std::size_t deviceStarts() const { return java().callsOf("startUpdatingLocation").size(); }

    // Needs a submit that is still waiting, since the wait ends only when a callback adds to
    // m_submits. Comparing with the earlier size lets one test call it several times.
    void answerSubmit(int result)
    {
        const std::size_t before = m_submits.size();
        m_script.answerSubmit(result);
        ASSERT_TRUE(runUntil([&] { return m_submits.size() > before; }));
    }

    // Answers the newest bonus search and runs frames until its rates are stored.
    void answerBonus(int result, const std::vector<std::uint64_t>& characters,
                     const std::vector<std::pair<int, int>>& rates)
    {
        ASSERT_TRUE(m_script.answerBonus(result, characters, rates));
        // This condition can already hold when an earlier table is stored. A second answer in the
        // same test must then be awaited by a value that only the new table gives.
        ASSERT_TRUE(runUntil([&] { return GpsInfoController::isBonusRatesData(kQuestEnchant); }));
    }

    std::vector<std::string> m_fixes;
    std::vector<std::string> m_submits;
    std::vector<std::string> m_bonuses;
    // Last, so that the location stand-in goes before the recorders its answers reach.
    communitytest::GpsBoardScript m_script{*this, harness()};
};

TEST_F(GpsInfoControllerTest, TwoFixRequestsBeforeTheSettingAskForItOnceAndRunInOrder)
{
    m_web.answer(kConfigPath, answered(200, kLocationAllowed));
    EXPECT_TRUE(GpsInfoController::requestLocation(request("first")));
    EXPECT_TRUE(GpsInfoController::requestLocation(request("second")));
    // No frame has run yet, so the first request has started the query and the second has joined
    // it. The single request line below confirms that.
    EXPECT_EQ(GpsInfoController::getSettingState(), GpsInfoController::kSetting_Asking);
    ASSERT_TRUE(fixesReach(2));
    EXPECT_THAT(m_fixes, ElementsAre("first:ok", "second:ok"));
    EXPECT_THAT(m_web.requestLines(), ElementsAre("GET /api/get_location_config/"));
    EXPECT_EQ(GpsInfoController::getSettingState(), GpsInfoController::kSetting_Known);
    EXPECT_TRUE(GpsInfoController::isLocationServiceAllowed());
    EXPECT_FALSE(GpsInfoController::isMockLocationAllowed());
    // "Mock locations refused" reaches the platform.
    ASSERT_GE(deviceStarts(), 1u);
    EXPECT_EQ(java().callsOf("startUpdatingLocation")[0].arguments,
              std::vector<standin::JValue>{standin::JValue::boolean(true)});
    EXPECT_FLOAT_EQ(GpsInfoController::getLastFix().latitude, kLatitude);
    EXPECT_FLOAT_EQ(GpsInfoController::getLastFix().longitude, kLongitude);
}

TEST_F(GpsInfoControllerTest, AnUnusableSettingFailsEveryWaitingRequestAndIsAskedAgain)
{
    // The three answers are used up one per query. The first has a good body, so status 500 alone
    // must make it unusable; the second has status 200 but broken JSON; the third parses but holds
    // no flags. After each of the first two the setting has to be asked for again, which gives
    // three web requests for four location requests.
    m_web.answerInTurn(kConfigPath,
                       {answered(500, kLocationAllowed), answered(200, "{not json"), answered(200, "{}")});
    GpsInfoController::requestLocation(request("first"));
    GpsInfoController::requestLocation(request("second"));
    ASSERT_TRUE(fixesReach(2));
    EXPECT_THAT(m_fixes, ElementsAre("first:ng", "second:ng"));
    EXPECT_EQ(GpsInfoController::getSettingState(), GpsInfoController::kSetting_NotAsked);
    // Two requests fail here but one notice appears, so the notice belongs to the query and not to
    // each waiting request.
    EXPECT_THAT(notices(), ElementsAre("Setting: unusable"));
    GpsInfoController::requestLocation(request("third"));
    ASSERT_TRUE(fixesReach(3));
    EXPECT_TRUE(
        log().contains("[Application][Error] [GpsInfoController][receiveMockSetting] Failed to parse json."));
    // Absent flags allow.
    GpsInfoController::requestLocation(request("fourth"));
    ASSERT_TRUE(fixesReach(4));
    EXPECT_EQ(m_fixes[3], "fourth:ok");
    EXPECT_TRUE(GpsInfoController::isMockLocationAllowed());
    EXPECT_EQ(m_web.requestCount(), 3u);
}

TEST_F(GpsInfoControllerTest, ARefusedServiceAnswersFalseAtOnceWithItsNotice)
{
    knowTheSetting(R"({"allow_location_service":false})");
    // The setup request met the same refusal, so whatever it showed is cleared before the request
    // under test.
    clearNotices();
    EXPECT_FALSE(GpsInfoController::requestLocation(request("refused")));
    // No frame runs between the call and this check, so the callback must have run inside
    // requestLocation.
    EXPECT_THAT(m_fixes, ElementsAre("refused:ng"));
    EXPECT_THAT(notices(), ElementsAre("Location refused"));
}

struct ReportCase {
    DesktopLocationContract::Report report;
    const char* notice;
};

TEST_F(GpsInfoControllerTest, EveryFailedFixShowsTheNoticeOfItsCodeAndKeepsTheLastGoodFix)
{
    knowTheSetting();
    const ReportCase cases[] = {{DesktopLocationContract::Report::Failure, "Fix: failed"},
                                {DesktopLocationContract::Report::Disabled, "Fix: disabled"},
                                {DesktopLocationContract::Report::Mock, "Fix: mock"}};
    for (const ReportCase& c : cases) {
        clearNotices();
        m_fixes.clear();
        // The failing report is set up with coordinates 1 and 2. The last fix must still read
        // kLatitude afterwards, which shows that coordinates of a failed fix are not stored.
        java().location().setReport(c.report, 1.0f, 2.0f);
        GpsInfoController::requestLocation(request("fix"));
        ASSERT_TRUE(fixesReach(1));
        EXPECT_THAT(m_fixes, ElementsAre("fix:ng")) << c.notice;
        EXPECT_THAT(notices(), ElementsAre(c.notice));
        EXPECT_FLOAT_EQ(GpsInfoController::getLastFix().latitude, kLatitude) << c.notice;
    }
    clearNotices();
    m_fixes.clear();
    // With no report from the device the request stays open, so the cancel below is what ends it.
    java().location().setReport(DesktopLocationContract::Report::Nothing);
    GpsInfoController::requestLocation(request("cancelled"));
    GpsInfoController::cancelRequestLocation(GpsInfoController::kOperateReason);
    ASSERT_TRUE(fixesReach(1));
    EXPECT_THAT(m_fixes, ElementsAre("cancelled:ng"));
    EXPECT_THAT(notices(), ElementsAre("Fix: cancelled"));
}

TEST_F(GpsInfoControllerTest, AFixThatNeverComesTimesOutAfterTenSecondsWithItsNotice)
{
    knowTheSetting();
    clearNotices();
    java().location().setReport(DesktopLocationContract::Report::Nothing);
    GpsInfoController::requestLocation(request("silent"));
    // Nine seconds stay inside the ten second limit, and waitForAnswers rules out an answer still
    // on its way from the other thread. The further 2.5 seconds bring the total to 11.5, past the
    // limit.
    harness().runFor(9.0);
    java().waitForAnswers();
    EXPECT_TRUE(m_fixes.empty());
    harness().runFor(2.5);
    EXPECT_THAT(m_fixes, ElementsAre("silent:ng"));
    EXPECT_THAT(notices(), ElementsAre("Fix: timed out"));
    EXPECT_FLOAT_EQ(GpsInfoController::getLastFix().latitude, kLatitude);
}

TEST_F(GpsInfoControllerTest, ASubmitReusesAFixYoungerThanThirtySecondsAndSendsItsBytes)
{
    logIn();
    knowTheSetting();
    // Taken after the setup has fetched its fix, so an unchanged count later means that the submit
    // used the stored fix.
    const std::size_t starts = deviceStarts();
    EXPECT_TRUE(GpsInfoController::requestSubmitCharLocation(submitRecorder("young")));
    ASSERT_TRUE(waitFor(communitytest::kSubmitCharLocation, 1));
    EXPECT_EQ(deviceStarts(), starts);
    auto submit = received(communitytest::kSubmitCharLocation).front();
    // The payload is the own id as two halves, high half first in the pair, then latitude and
    // longitude as the raw bits of 32-bit floats. The atEnd check makes an extra field fail as
    // well.
    EXPECT_EQ(submit.i32(), halves(kOwnCUID).first);
    EXPECT_EQ(submit.i32(), halves(kOwnCUID).second);
    EXPECT_FLOAT_EQ(asFloat(submit.u32()), kLatitude);
    EXPECT_FLOAT_EQ(asFloat(submit.u32()), kLongitude);
    EXPECT_TRUE(submit.atEnd());
    answerSubmit(1);
    EXPECT_THAT(m_submits, ElementsAre("young:1"));

    // Frames run while waiting for the peer, so the fix is somewhat older than the clock's jumps.
    harness().clock().advance(27.0);
    EXPECT_TRUE(GpsInfoController::requestSubmitCharLocation(submitRecorder("still young")));
    ASSERT_TRUE(waitFor(communitytest::kSubmitCharLocation, 2));
    EXPECT_EQ(deviceStarts(), starts);
    answerSubmit(1);

    harness().clock().advance(30.0);
    EXPECT_TRUE(GpsInfoController::requestSubmitCharLocation(submitRecorder("old")));
    ASSERT_TRUE(waitFor(communitytest::kSubmitCharLocation, 3));
    EXPECT_EQ(deviceStarts(), starts + 1);
    answerSubmit(1);
    EXPECT_THAT(m_submits, ElementsAre("young:1", "still young:1", "old:1"));
}

TEST_F(GpsInfoControllerTest, AFailedFixAnswersItsSubmitAsFailedAndSendsNothing)
{
    logIn();
    knowTheSetting();
    // Clearing and loading the setting again puts the test on a controller that has been used and
    // reset, with a new fix in store.
    GpsInfoController::clear();
    knowTheSetting();
    // At 31 seconds the stored fix is too old to reuse, so the submit has to ask the device, which
    // is now set to fail.
    harness().clock().advance(31.0);
    java().location().setReport(DesktopLocationContract::Report::Failure);
    EXPECT_TRUE(GpsInfoController::requestSubmitCharLocation(submitRecorder("failed")));
    ASSERT_TRUE(runUntil([&] {
        java().waitForAnswers();
        return !m_submits.empty();
    }));
    EXPECT_THAT(m_submits, ElementsAre("failed:0"));
    EXPECT_EQ(GpsInfoController::getWaitingSubmitCount(), 0u);
    EXPECT_FLOAT_EQ(GpsInfoController::getLastFix().latitude, kLatitude);
    // The peer gets five frames to receive a packet before its absence is checked. The test is
    // logged in, so a missing connection cannot be the reason that nothing arrives.
    harness().step(5);
    EXPECT_TRUE(received(communitytest::kSubmitCharLocation).empty());
}

TEST_F(GpsInfoControllerTest, AfterClearTheSubmitAsksTheDeviceAndAFixStillOutCallsNobody)
{
    knowTheSetting();
    java().location().setReport(DesktopLocationContract::Report::Nothing);
    GpsInfoController::requestLocation(request("out"));
    // The fix is still out with the device when the controller is cleared. The cancel follows, so
    // an answer it draws belongs to a request that has been dropped.
    GpsInfoController::clear();
    EXPECT_EQ(GpsInfoController::getSettingState(), GpsInfoController::kSetting_NotAsked);
    GpsInfoController::cancelRequestLocation(GpsInfoController::kOperateReason);
    // Frames run on both sides of waitForAnswers, so an answer handed over by the other thread
    // gets a frame in which it could reach the callback.
    harness().step(3);
    java().waitForAnswers();
    harness().step(3);
    EXPECT_TRUE(m_fixes.empty());
    // Clearing resets the last fix too, so the latitude from the setup is gone.
    EXPECT_FLOAT_EQ(GpsInfoController::getLastFix().latitude, 0.0f);
}

TEST_F(GpsInfoControllerTest, AnswersThatNeverComeEndAsFailuresAfterFifteenSeconds)
{
    logIn();
    knowTheSetting();
    EXPECT_TRUE(GpsInfoController::requestSubmitCharLocation(submitRecorder("submit")));
    EXPECT_TRUE(GpsInfoController::requestSearchLocationBonus(kQuestEnchant, bonusRecorder("bonus")));
    // The two checks hold the limit between 895 and 905 frames. At sixty frames a second that is
    // about 14.92 and 15.08 seconds, on either side of fifteen.
    harness().step(895);
    EXPECT_TRUE(m_submits.empty());
    EXPECT_TRUE(m_bonuses.empty());
    harness().step(10);
    EXPECT_THAT(m_submits, ElementsAre("submit:0"));
    // The timeout delivers a response with result 0 and empty lists, and no rates are stored from
    // it.
    EXPECT_THAT(m_bonuses, ElementsAre("bonus:0:0:0"));
    EXPECT_FALSE(GpsInfoController::isBonusRatesData(kQuestEnchant));
    EXPECT_EQ(GpsInfoController::getWaitingSubmitCount(), 0u);
    EXPECT_EQ(GpsInfoController::getWaitingBonusCount(), 0u);
}

TEST_F(GpsInfoControllerTest, WithoutAConnectionTheSubmitAndTheSearchFailOnTheNextFrame)
{
    knowTheSetting();
    EXPECT_TRUE(GpsInfoController::requestSubmitCharLocation(submitRecorder("submit")));
    EXPECT_TRUE(GpsInfoController::requestSearchLocationBonus(kQuestEnchant, bonusRecorder("bonus")));
    // Both calls return true and neither callback has run yet. A missing connection is reported
    // from a later frame, unlike a refused location service, which answers inside the call.
    EXPECT_TRUE(m_submits.empty());
    EXPECT_TRUE(m_bonuses.empty());
    harness().step(2);
    EXPECT_THAT(m_submits, ElementsAre("submit:0"));
    EXPECT_THAT(m_bonuses, ElementsAre("bonus:0:0:0"));
}

TEST_F(GpsInfoControllerTest, TheBonusSearchSendsItsNumberAndStoresTheRatesSorted)
{
    logIn();
    knowTheSetting();
    // Restarts the numbering, so the low 16 bits of the next request number are 1.
    jqv::ItemRequestID::resetCounter();
    const auto seconds = static_cast<std::uint32_t>(std::time(nullptr));
    EXPECT_TRUE(GpsInfoController::requestSearchLocationBonus(kQuestEnchant, bonusRecorder("bonus")));
    ASSERT_TRUE(waitFor(communitytest::kSearchLocationBonus, 1));
    auto search = received(communitytest::kSearchLocationBonus).front();
    const std::uint32_t number = search.u32();
    EXPECT_EQ(number & 0xffffU, 1u);
    // The upper 16 bits carry the low 16 bits of the clock in seconds, which may have moved on by
    // one since it was read above. The subtraction is unsigned, so an earlier time wraps to a huge
    // value and fails the check.
    EXPECT_LE((number >> 16U) - (seconds & 0xffffU), 1u);
    EXPECT_EQ(search.i32(), kQuestEnchant);
    EXPECT_EQ(search.i32(), halves(kOwnCUID).first);
    EXPECT_EQ(search.i32(), halves(kOwnCUID).second);
    EXPECT_FLOAT_EQ(asFloat(search.u32()), kLatitude);
    EXPECT_FLOAT_EQ(asFloat(search.u32()), kLongitude);
    EXPECT_TRUE(search.atEnd());

    // The rates are pairs of needed characters and bonus, sent out of order. Sorted they read {1,
    // 1}, {3, 2}, {5, 3}, and the queries below rest on that order.
    answerBonus(1, {11, 12, 0xffff000000000001ull}, {{3, 2}, {1, 1}, {5, 3}});
    EXPECT_THAT(m_bonuses, ElementsAre("bonus:1:3:3"));
    struct Query {
        int characters;
        int used;
        int bonus;
    };
    // The bonus is that of the highest rate reached, less what is used. Two characters reach only
    // {1, 1} and give 1; nine stay at the top rate's 3; three characters give 2, so with 2 used
    // nothing is left and with 1 used there is 1.
    const Query queries[] = {{0, 0, 0}, {2, 0, 1}, {5, 0, 3}, {9, 0, 3}, {3, 2, 0}, {3, 1, 1}};
    for (const Query& q : queries) {
        EXPECT_EQ(GpsInfoController::getBonusNum(kQuestEnchant, q.characters, q.used), q.bonus)
            << q.characters;
    }
    // Above three characters the next rate is {5, 3}. It takes 5 - 3 = 2 more characters and
    // raises the bonus from 2 to 3, hence 2 and 1. At the top rate there is no next one and both
    // fields are 0.
    EXPECT_EQ(GpsInfoController::getNextBonusRate(kQuestEnchant, 3, 2).character, 2);
    EXPECT_EQ(GpsInfoController::getNextBonusRate(kQuestEnchant, 3, 2).bonus, 1);
    EXPECT_EQ(GpsInfoController::getNextBonusRate(kQuestEnchant, 5, 3).character, 0);
    EXPECT_EQ(GpsInfoController::getNextBonusRate(kQuestEnchant, 5, 3).bonus, 0);
    EXPECT_TRUE(GpsInfoController::isBonusMax(kQuestEnchant, 5, 0));
    EXPECT_FALSE(GpsInfoController::isBonusMax(kQuestEnchant, 4, 0));
    EXPECT_FALSE(GpsInfoController::isBonusMax(kQuestEnchant, 0, 0));
    // The lookup in the other direction: bonus 2 needs three characters. Bonuses 0 and 4 are in no
    // rate and give 0.
    EXPECT_EQ(GpsInfoController::getCharNum(kQuestEnchant, 2), 3);
    EXPECT_EQ(GpsInfoController::getCharNum(kQuestEnchant, 0), 0);
    EXPECT_EQ(GpsInfoController::getCharNum(kQuestEnchant, 4), 0);
    // A kind with no stored table answers zero to the queries.
    EXPECT_FALSE(GpsInfoController::isBonusRatesData(2));
    EXPECT_EQ(GpsInfoController::getBonusNum(2, 9, 0), 0);
    EXPECT_EQ(GpsInfoController::getNextBonusRate(2, 0, 0).bonus, 0);

    // A late answer with nobody waiting still replaces the table.
    answerBonus(2, {}, {{2, 1}});
    // Nine characters gave 3 with the old table and give 1 with {2, 1}, so this value marks the
    // replacement. isBonusRatesData could not show it, being true since the first answer.
    ASSERT_TRUE(runUntil([] { return GpsInfoController::getBonusNum(kQuestEnchant, 9, 0) == 1; }));
    EXPECT_EQ(m_bonuses.size(), 1u);
    harness().step(5);
    EXPECT_EQ(m_bonuses.size(), 1u);
}

TEST_F(GpsInfoControllerTest, TheFriendRequestSendsTheIdsInOrderAndNothingForNone)
{
    logIn();
    GpsInfoController::requestGpsPlayerFriendListAdd({});
    GpsInfoController::requestGpsPlayerFriendListAdd({0x0000000100000002ull, 3});
    ASSERT_TRUE(waitFor(communitytest::kFriendListAddReq, 1));
    // The empty request went first. Three more frames give a second packet time to arrive, so a
    // count of one shows that the empty list sent none.
    harness().step(3);
    ASSERT_EQ(received(communitytest::kFriendListAddReq).size(), 1u);
    auto add = received(communitytest::kFriendListAddReq).front();
    // The number of ids comes first, then each id as high and low half: 0x0000000100000002 is sent
    // as 1 and 2, and 3 as 0 and 3.
    EXPECT_EQ(add.u32(), 2u);
    EXPECT_EQ(add.i32(), 1);
    EXPECT_EQ(add.i32(), 2);
    EXPECT_EQ(add.i32(), 0);
    EXPECT_EQ(add.i32(), 3);
    EXPECT_TRUE(add.atEnd());
}

TEST_F(GpsInfoControllerTest, TheNearbyRecordsAreAskedOfTheCommunityApiAndRead)
{
    // The second and third records hold mistyped values. A numeric cuid is read as 0, a numeric
    // name as empty, and a job id that is null or text as -1, while the record itself still
    // counts.
    m_web.answer("/api/char_list", answered(200, R"({"body":[
        {"base":{"cuid":"11","name":"N1","joblevel":4,"overallpower":50,"jobid":2}},
        {"base":{"cuid":12,"name":3,"jobid":null}},
        {"base":{"cuid":"13","jobid":"x"}}]})"));
    GmClProto::t_CUIDList ids;
    ids.add(GmClProto::t_CUID(0, 11));
    ids.add(GmClProto::t_CUID(1, 0));
    jqv::gpsweb::CharacterInfo info;
    int status = 0;
    EXPECT_TRUE(GpsInfoController::requestCharacterList(
        [&](int answer, const std::string& body) {
            status = answer;
            std::string error;
            info.updateInfo(json11::Json::parse(body, error));
        },
        ids));
    // The status starts at 0 and so doubles as the sign that the callback has run. The callback
    // writes to locals by reference, so the test must wait here before it reads them.
    ASSERT_TRUE(runUntil([&] { return status != 0; }));
    // The ids are joined by an encoded comma, and each pair of halves becomes one number: (1, 0)
    // is 4294967296. The requester is 5 * 4294967296 + 7.
    EXPECT_THAT(m_web.requestLines(),
                ElementsAre("GET /api/char_list?requester_cuid=21474836487&cuids=11%2C4294967296"));
    ASSERT_EQ(info.getCharacterTotal(), 3);
    EXPECT_THAT(info.getCharacterUIDs(), ElementsAre(11u, 0u, 13u));
    EXPECT_EQ(info.getEntries()[0].getName(), "N1");
    EXPECT_EQ(info.getEntries()[0].getJobLevel(), 4);
    EXPECT_EQ(info.getEntries()[0].getOverallPower(), 50);
    EXPECT_EQ(info.getEntries()[0].getJobID(), 2);
    EXPECT_EQ(info.getEntries()[1].getName(), "");
    EXPECT_EQ(info.getEntries()[1].getJobID(), -1);
    EXPECT_EQ(info.getEntries()[2].getJobID(), -1);
    std::string error;
    // A body that is an object is logged and changes nothing, so the three earlier entries remain.
    info.updateInfo(json11::Json::parse(R"({"body":{}})", error));
    EXPECT_EQ(info.getCharacterTotal(), 3);
    EXPECT_TRUE(log().contains(
        "[Quest][Error] [CharacterInfo][updateInfo] Failed to get json info. \nbody is not array."));
}

} // namespace
