/*
 * Follows analytics events from the native AppsFlyer functions to a fake Java side. The tests look
 * at three results: the events the fake helper received, the raw JNI calls with their signature
 * and local frame, and the captured log lines.
 */
#include "../../publisher_sdk/PublisherFixture.h"

#include "platform/android/appsflyer/AppsFlyer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using jqv::appsflyer::AppsFlyer;
using ::testing::ElementsAre;

class AppsFlyerTest : public PublisherFixture {};

TEST_F(AppsFlyerTest, EveryEventCarriesThePublishersOpenIdWhichNoCallerReplaces)
{
    logIn();
    AppsFlyer::sendEvent("login", {});
    // The caller supplies its own "open id" and one key twice. The publisher's id must win over
    // "X", and "event_value_1" must keep "a", not "later".
    AppsFlyer::sendEvent(
        "pair",
        {{"open id", "X"}, {"event_value_2", "b"}, {"event_value_1", "a"}, {"event_value_1", "later"}});
    const auto events = m_appsFlyer.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "login");
    EXPECT_THAT(events[0].values, ElementsAre(std::make_pair("open id", kOpenId)));
    // In key order; of two values of one key the first.
    EXPECT_THAT(events[1].values,
                ElementsAre(std::make_pair("event_value_1", "a"), std::make_pair("event_value_2", "b"),
                            std::make_pair("open id", kOpenId)));
    EXPECT_TRUE(m_log.contains("[AppsFlyer][JNI] sendEvent"));
}

TEST_F(AppsFlyerTest, EachJavaCallRunsInALocalFrameOfTenAndIsLoggedAfterIt)
{
    AppsFlyer::sendEvent("login", {{"event_value_1", "v"}});
    AppsFlyer::contract().sendEvent("download", "done");
    AppsFlyer::contract().start();
    std::vector<standin::FakeJavaCaller::Call> calls;
    for (const auto& call : m_pJava->calls()) {
        // Keeps only this helper's calls, so that other traffic through the same fake cannot
        // disturb the count or the order.
        if (call.classPath == "com/tornav/jqv/appsflyer/AppsFlyerJNI") {
            calls.push_back(call);
        }
    }
    ASSERT_EQ(calls.size(), 3u);
    // In call order: an event with a map of values, an event with a single string, and start
    // without arguments.
    const char* const signatures[] = {"(Ljava/lang/String;Ljava/util/Map;)V",
                                      "(Ljava/lang/String;Ljava/lang/String;)V", "()V"};
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(signatures[i]);
        EXPECT_EQ(calls[i].signature, signatures[i]);
        EXPECT_FALSE(calls[i].onSingleton);
        EXPECT_EQ(calls[i].localFrame, 10);
    }
    // Both forms of sendEvent arrive as events, while start only sets the started flag.
    EXPECT_EQ(m_appsFlyer.events().size(), 2u);
    EXPECT_TRUE(m_appsFlyer.isStarted());
    const auto lines = m_log.lines();
    // Counts the lines because a search for one match would not notice a missing or doubled line
    // for the two sends.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("[AppsFlyer][JNI] sendEvent") != std::string::npos;
                            }),
              2);
    EXPECT_TRUE(m_log.contains("[AppsFlyer][JNI] start"));
}

TEST_F(AppsFlyerTest, AMissingHelperMakesNoCallAndNoLine)
{
    // A fresh fake has no helper class defined, so both calls below find nothing to call. The
    // fixture's own fake goes back in before the checks.
    standin::JavaCallers::install(std::make_shared<standin::FakeJavaCaller>());
    AppsFlyer::sendEvent("login", {});
    AppsFlyer::contract().start();
    standin::JavaCallers::install(m_pJava);
    EXPECT_FALSE(m_log.contains("[AppsFlyer][JNI]"));
    EXPECT_TRUE(m_appsFlyer.events().empty());
}

} // namespace
