/*
 * Tests the path of a location request from the call through the Java location service to the
 * callback. Requests wait in a shared list, the first one starts the updates, and a report from
 * any thread is queued until the next frame, where it answers the waiting requests and stops the
 * service. Time-outs are checked by the scheduler, while a cancel answers inside the call. The
 * tests therefore report or advance frames and then compare m_answers, whose entries hold the
 * reason, the result code and the position.
 */
#include "../../JavaSideFixture.h"

#include "base/object/CCMakeShared.h"
#include "platform/android/location/LocationManager.h"
#include "platform/android/location/LocationManagerContractImpl.h"

#include "engine/loop/Director.h"
#include "engine/testing/Harness.h"
#include "standin/java/DesktopLocationContract.h"
#include "standin/java/JavaThread.h"
#include "standin/java/NativeEntries.h"

#include <gmock/gmock.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using jqv::location::LatLng;
using jqv::location::LocationManager;
using jqv::location::ResultCode;
using standin::JValue;
using ::testing::ElementsAre;

constexpr const char* kContract = "com/tornav/jqv/location/LocationManagerContract";
// Turns seconds into harness frames, so 10 seconds are 600 steps.
constexpr int kFramesPerSecond = 60;

// The Android contract with a platform service that refuses to start while `refusing` is set.
class RefusingLocationContract : public jqv::location::LocationManagerContractImpl {
public:
    bool enableLocationService() override { return !refusing; }

    // Starts as true, so a freshly installed contract refuses until the test switches it over.
    bool refusing = true;
};

class LocationManagerTest : public JavaSideFixture {
protected:
    LocationManagerTest()
    {
        java().define(kContract, "startUpdatingLocation", "(Z)V", [this](const auto&) {
            // Lets a test act from inside the Java start call. It is empty in most tests, and
            // calling an empty std::function would throw.
            if (m_onStart) {
                m_onStart();
            }
            return JValue();
        });
        java().define(kContract, "stopUpdatingLocation", "()V", [](const auto&) { return JValue(); });
    }
    // The manager is a process-wide instance. Ending it here, while the harness is still alive,
    // keeps waiting requests and their captured fixture out of the next test.
    ~LocationManagerTest() override { LocationManager::terminate(); }

    // A callback that records "<reason>:<code>:<latitude>,<longitude>".
    jqv::location::LocationCallback recorder(int reason)
    {
        return [this, reason](ResultCode code, const LatLng& position) {
            m_answers.push_back(std::to_string(reason) + ":" + std::to_string(static_cast<int>(code)) + ":" +
                                formatted(position.latitude) + "," + formatted(position.longitude));
        };
    }

    static std::string formatted(float value)
    {
        // One decimal hides the rounding of float values such as 35.6f, so answers can be compared
        // as text.
        char text[32];
        std::snprintf(text, sizeof(text), "%.1f", value);
        return text;
    }

    bool isTimeoutCheckScheduled() const
    {
        return engine::Director::getInstance().getScheduler().isScheduled(LocationManager::kTimeoutCheckKey,
                                                                          m_pManager.get());
    }

    engine::testing::Harness m_harness;
    // Created after the harness and released before it, because members are destroyed in reverse
    // order.
    std::shared_ptr<LocationManager> m_pManager = LocationManager::getInstance();
    std::function<void()> m_onStart;
    std::vector<std::string> m_answers;
};

TEST_F(LocationManagerTest, OneResultAnswersEveryWaitingRequestInOrderAndStopsTheService)
{
    EXPECT_TRUE(m_pManager->requestLocation(1, recorder(1), 10, true));
    // The service already runs, so this request only joins the list. Its false never reaches Java,
    // which saw a single start with true.
    EXPECT_TRUE(m_pManager->requestLocation(2, recorder(2), 10, false));
    ASSERT_EQ(java().callsOf("startUpdatingLocation").size(), 1u);
    EXPECT_EQ(java().callsOf("startUpdatingLocation")[0].arguments,
              std::vector<JValue>{JValue::boolean(true)});
    EXPECT_EQ(java().callsOf("startUpdatingLocation")[0].localFrame, 10);
    EXPECT_TRUE(m_harness.logContains("[JNI startUpdatingLocation]"));
    EXPECT_TRUE(isTimeoutCheckScheduled());

    LocationManager::onPlatformLocation(true, 35.6f, 139.7f);
    // The report is only queued. Callbacks run in the following step, even when the report comes
    // from the main thread.
    EXPECT_TRUE(m_answers.empty());
    m_harness.step();
    EXPECT_THAT(m_answers, ElementsAre("1:1:35.6,139.7", "2:1:35.6,139.7"));
    EXPECT_TRUE(m_harness.logContains("[COMPLETE] locationServiceRequest(2)"));
    EXPECT_EQ(java().callsOf("stopUpdatingLocation").size(), 1u);
    EXPECT_EQ(java().callsOf("stopUpdatingLocation")[0].localFrame, 10);
    // With no request left, the service is stopped and the time-out check is unscheduled, so
    // nothing keeps running in the background.
    EXPECT_FALSE(m_pManager->isEnabled());
    EXPECT_FALSE(isTimeoutCheckScheduled());
}

TEST_F(LocationManagerTest, ARequestWithoutAnswerTimesOutAtTheFirstCheckAtOrAfterItsDeadline)
{
    m_pManager->requestLocation(1, recorder(1), 10, true);
    // 9 * 60 + 30 = 570 frames are 9.5 seconds, just short of the 10-second deadline. The next 60
    // frames lead to 10.5 seconds, which leaves room for a check that does not fall exactly on the
    // deadline.
    m_harness.step(9 * kFramesPerSecond + 30);
    EXPECT_TRUE(m_answers.empty());
    m_harness.step(kFramesPerSecond);
    EXPECT_THAT(m_answers, ElementsAre("1:3:0.0,0.0"));
    EXPECT_TRUE(m_harness.logContains("[TIME OUT] locationServiceRequest"));
    EXPECT_FALSE(m_pManager->isEnabled());
    EXPECT_EQ(java().callsOf("stopUpdatingLocation").size(), 1u);
}

TEST_F(LocationManagerTest, ASecondRequestWhileRunningDoesNotStartTheUpdatesAgain)
{
    EXPECT_TRUE(m_pManager->requestLocation(1, recorder(1), 10, true));
    EXPECT_TRUE(m_pManager->requestLocation(1, recorder(1), 10, true));
    EXPECT_EQ(java().callsOf("startUpdatingLocation").size(), 1u);
    // A repeated reason is not merged or replaced: both requests wait and both will be answered.
    EXPECT_EQ(m_pManager->getWaitingCount(), 2u);
}

TEST_F(LocationManagerTest, ACancelAnswersOnlyItsReasonAndTheServiceKeepsRunningForTheOthers)
{
    m_pManager->requestLocation(1, recorder(1), 10, true);
    m_pManager->requestLocation(2, recorder(2), 10, true);
    m_pManager->requestLocation(1, recorder(1), 10, true);
    // Answers both requests of reason 1 at once with code 4, without waiting for a frame. Request
    // 2 stays, so the service must not be stopped.
    m_pManager->cancelRequestLocation(1);
    EXPECT_THAT(m_answers, ElementsAre("1:4:0.0,0.0", "1:4:0.0,0.0"));
    EXPECT_TRUE(m_harness.logContains("[CANCEL] locationServiceRequest"));
    EXPECT_TRUE(m_pManager->isEnabled());
    LocationManager::onPlatformMock();
    m_harness.step();
    EXPECT_THAT(m_answers, ElementsAre("1:4:0.0,0.0", "1:4:0.0,0.0", "2:7:0.0,0.0"));
}

TEST_F(LocationManagerTest, ARefusedStartKeepsTheRequestsWaitingWithoutATimeOutUntilALaterStartAnswersThem)
{
    // Kept under its concrete type so that the test can later switch refusing off.
    const std::shared_ptr<RefusingLocationContract> pContract =
        jqv::cc_adopt_shared(new RefusingLocationContract());
    LocationManager::installContract(pContract);
    // False means that the service did not start, not that the request was dropped. Both requests
    // still count as waiting below.
    EXPECT_FALSE(m_pManager->requestLocation(1, recorder(1), 10, true));
    EXPECT_FALSE(m_pManager->requestLocation(2, recorder(2), 10, true));
    EXPECT_TRUE(m_harness.logContains("[FAILED] Start up LocationManager"));
    EXPECT_FALSE(m_pManager->isEnabled());
    EXPECT_FALSE(isTimeoutCheckScheduled());
    EXPECT_TRUE(java().callsOf("startUpdatingLocation").empty());
    // Twice the 10-second limit passes without an answer, because the deadline only matters while
    // the service runs.
    m_harness.step(20 * kFramesPerSecond);
    EXPECT_TRUE(m_answers.empty()) << "no time-out runs for a service that never started";
    EXPECT_EQ(m_pManager->getWaitingCount(), 2u);

    m_pManager->cancelRequestLocation(2);
    EXPECT_THAT(m_answers, ElementsAre("2:4:0.0,0.0"));
    pContract->refusing = false;
    // This start succeeds and also serves the older request. After the cancel of 2, the report
    // answers 1 and then 3, in the order they were made.
    EXPECT_TRUE(m_pManager->requestLocation(3, recorder(3), 10, false));
    EXPECT_EQ(java().callsOf("startUpdatingLocation").size(), 1u);
    LocationManager::onPlatformLocation(true, 1.5f, 2.5f);
    m_harness.step();
    EXPECT_THAT(m_answers, ElementsAre("2:4:0.0,0.0", "1:1:1.5,2.5", "3:1:1.5,2.5"));
}

TEST_F(LocationManagerTest, EachPlatformReportBecomesItsResultCode)
{
    struct Case {
        std::function<void()> report;
        const char* answer;
    };
    // A failed position still carries its coordinates, with code 2 instead of 1. The disabled and
    // mock reports have no position and give zeros with the codes 5 and 7.
    const std::vector<Case> cases = {
        {[] { LocationManager::onPlatformLocation(true, 1.5f, 2.5f); }, "1:1:1.5,2.5"},
        {[] { LocationManager::onPlatformLocation(false, 1.5f, 2.5f); }, "1:2:1.5,2.5"},
        {[] { LocationManager::onPlatformDisabled(); }, "1:5:0.0,0.0"},
        {[] { LocationManager::onPlatformMock(); }, "1:7:0.0,0.0"},
    };
    for (const Case& c : cases) {
        m_answers.clear();
        // Each round needs a new request, since the previous answer emptied the list and stopped
        // the service.
        m_pManager->requestLocation(1, recorder(1), 10, true);
        c.report();
        m_harness.step();
        EXPECT_THAT(m_answers, ElementsAre(c.answer));
    }
}

TEST_F(LocationManagerTest, ARetryFromInsideACallbackStartsTheServiceAgainAndIsAnsweredLater)
{
    m_pManager->requestLocation(
        1,
        [this](ResultCode code, const LatLng&) {
            m_answers.push_back("first:" + std::to_string(static_cast<int>(code)));
            // The new request arrives while the list is being answered. It must not be answered by
            // the same failed report; it starts the service a second time and waits for the next
            // one.
            m_pManager->requestLocation(1, recorder(1), 10, true);
        },
        10, true);
    LocationManager::onPlatformLocation(false, 0.0f, 0.0f);
    m_harness.step();
    EXPECT_THAT(m_answers, ElementsAre("first:2"));
    EXPECT_TRUE(m_pManager->isEnabled());
    EXPECT_EQ(java().callsOf("startUpdatingLocation").size(), 2u);
    LocationManager::onPlatformLocation(true, 3.0f, 4.0f);
    m_harness.step();
    EXPECT_THAT(m_answers, ElementsAre("first:2", "1:1:3.0,4.0"));
    EXPECT_FALSE(m_pManager->isEnabled());
}

// The Java side answers a start at once from inside the call: the report is queued while the
// callback that asked is still running, and comes next frame.
TEST_F(LocationManagerTest, AJavaSideThatReportsInsideTheStartCallDoesNotDeadlock)
{
    // Runs on every start, so the retry below is reported as disabled too. Each report is handled
    // one frame after its start, hence one new answer per step.
    m_onStart = [] { LocationManager::onPlatformDisabled(); };
    m_pManager->requestLocation(
        1,
        [this](ResultCode code, const LatLng&) {
            m_answers.push_back("first:" + std::to_string(static_cast<int>(code)));
            if (m_answers.size() == 1) {
                m_pManager->requestLocation(2, recorder(2), 10, true);
            }
        },
        10, true);
    m_harness.step();
    EXPECT_THAT(m_answers, ElementsAre("first:5"));
    m_harness.step();
    EXPECT_THAT(m_answers, ElementsAre("first:5", "2:5:0.0,0.0"));
}

TEST_F(LocationManagerTest, AReportBeforeAnyRequestIsDroppedWithoutMakingTheContract)
{
    // Leaves no manager behind, so the report finds nobody to take it. It comes from another
    // thread, as a report of the Java side would.
    LocationManager::terminate();
    std::thread java([] { LocationManager::onPlatformLocation(true, 1.0f, 1.0f); });
    java.join();
    EXPECT_TRUE(m_harness.logContains("A location report came before any request; it is dropped."));
    // Fetched again because the member still points to the instance that was ended.
    m_pManager = LocationManager::getInstance();
    m_pManager->requestLocation(1, recorder(1), 10, true);
    // Two frames without an answer show that the early report was not kept for this later request.
    m_harness.step(2);
    EXPECT_TRUE(m_answers.empty());
}

// The desktop location service reports on its own Java thread; the report is drained on the main
// thread in the next frame.
TEST_F(LocationManagerTest, TheDesktopServiceReportsFromItsJavaThreadAndTheAnswerComesOnTheMainThread)
{
    standin::JavaThread javaThread;
    standin::DesktopLocationContract desktop(java(), javaThread);
    desktop.setReport(standin::DesktopLocationContract::Report::Position, 43.0f, 141.5f);
    auto pEntries = std::make_unique<standin::NativeEntries>();
    // The static functions serve as the entries that Java calls. They are installed for the whole
    // process and taken out again at the end of the test.
    pEntries->locationResult = &LocationManager::onPlatformLocation;
    pEntries->locationDisabled = &LocationManager::onPlatformDisabled;
    pEntries->locationMock = &LocationManager::onPlatformMock;
    standin::NativeEntries::install(std::move(pEntries));
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id answeredOn;
    m_pManager->requestLocation(
        3,
        [&](ResultCode code, const LatLng& position) {
            answeredOn = std::this_thread::get_id();
            // The recorder is made and called on the spot, so the answer has the usual text form
            // in addition to the thread id.
            recorder(3)(code, position);
        },
        10, true);
    // Makes sure the report is queued before the single frame runs. Otherwise the answer could
    // miss that frame.
    javaThread.waitIdle();
    m_harness.step();
    EXPECT_THAT(m_answers, ElementsAre("3:1:43.0,141.5"));
    EXPECT_EQ(answeredOn, mainThread);

    desktop.setReport(standin::DesktopLocationContract::Report::Nothing);
    // The service starts but stays silent, so the 2-second limit applies. The 180 frames below are
    // 3 seconds, enough for the time-out with code 3.
    m_pManager->requestLocation(3, recorder(3), 2, true);
    javaThread.waitIdle();
    m_harness.step(3 * kFramesPerSecond);
    EXPECT_THAT(m_answers, ElementsAre("3:1:43.0,141.5", "3:3:0.0,0.0"));
    standin::NativeEntries::install(nullptr);
}

} // namespace
