/*
 * Checks the events the game sends to the analytics helper on the Java side: which values each
 * carries, and that nothing is called or logged when the helper is missing.
 */
#include "../publisher_sdk/PublisherFixture.h"

#include "platform/android/appsflyer/AppsFlyer.h"

#include <gmock/gmock.h>

namespace {

using jqv::appsflyer::AppsFlyer;
using ::testing::ElementsAre;

class AppsFlyerTest : public PublisherFixture {};

TEST_F(AppsFlyerTest, EveryEventCarriesThePublishersOpenIdWhichNoCallerReplaces)
{
    logIn();
    AppsFlyer::sendEvent("login", {});
    // The caller's own "open id" of "X" has to lose against the publisher's, and the second
    // "event_value_1" against the first.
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

TEST_F(AppsFlyerTest, AMissingHelperMakesNoCallAndNoLine)
{
    // A caller with nothing defined plays a Java side without the helper. The fixture's caller
    // returns afterwards, because the base destructor still terminates the wrapper over it.
    standin::JavaCallers::install(std::make_shared<standin::FakeJavaCaller>());
    AppsFlyer::sendEvent("login", {});
    AppsFlyer::contract().start();
    standin::JavaCallers::install(m_pJava);
    EXPECT_FALSE(m_log.contains("[AppsFlyer][JNI]"));
    EXPECT_TRUE(m_appsFlyer.events().empty());
}

} // namespace
