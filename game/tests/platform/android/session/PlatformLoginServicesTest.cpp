#include "../../publisher_sdk/PublisherFixture.h"

#include "platform/android/session/PlatformLoginServices.h"
#include "platform/android/session/PlatformServicePort.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

class PlatformLoginServicesTest : public PublisherFixture {};

// What the login flow asks of the publisher platform comes from the wrapper.
TEST_F(PlatformLoginServicesTest, TheLoginFlowsPublisherCallsGoThroughTheWrapper)
{
    jqv::PlatformServicePort port;
    jqv::PlatformLoginServices services;
    EXPECT_EQ(port.getOpenID(), "");
    EXPECT_EQ(services.getLoginMethod(), 0);
    logIn(QZ::kPlatformFacebook);
    EXPECT_EQ(port.getOpenID(), kOpenId);
    EXPECT_EQ(port.getAccessToken(), kAccessToken);
    // One Facebook login has two numbers here: 2 as the payment channel and 3 as the login method.
    EXPECT_EQ(port.getPaymentChannel(), 2);
    EXPECT_EQ(services.getLoginMethod(), 3);

    services.sendAnalyticsEvent("server id", {{"event_value_1", "1. server name1"}});
    ASSERT_EQ(m_appsFlyer.events().size(), 1u);
    EXPECT_EQ(m_appsFlyer.events()[0].name, "server id");
    EXPECT_THAT(
        m_appsFlyer.events()[0].values,
        ElementsAre(std::make_pair("event_value_1", "1. server name1"), std::make_pair("open id", kOpenId)));

    // No deliver() follows, so the cleared login has to show as soon as the call returns.
    services.logOutPublisher();
    EXPECT_EQ(services.getLoginMethod(), 0);
    EXPECT_EQ(port.getAccessToken(), "");
}

} // namespace
