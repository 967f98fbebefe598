/*
 * Walks through the entrance by touches, once on a fake web API as far as the publisher login and
 * once on a local server through that login to the world selector. The answers are registered
 * before the first touch, because the scenes send their requests as the walk goes on. Requests and
 * log lines then show which way it went.
 */
#include "EntranceSceneFixture.h"
#include "PublisherSceneFixture.h"

#include "entrance/ReleaseScene_GetHostEntry.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/ReleaseScene_QueldaPlatform.h"
#include "entrance/ReleaseScene_Splash.h"
#include "entrance/ReleaseScene_Title.h"
#include "entrance/ReleaseScene_WorldSelector.h"
#include "entrance/login/AuthComponent.h"
#include "entrance/login/UserPolicyComponent.h"
#include "gui/Button.h"
#include "network/hostentry/HostEntry.h"

#include <gtest/gtest.h>

namespace {

class EntranceChainTest : public EntranceSceneFixture {};

TEST_F(EntranceChainTest, TouchesLeadFromTheHostSelectorToThePublisherLoginOnTheWorldHost)
{
    startScenes();
    m_pWeb->answer("7/", 200, hostEntry("running", {{"w1", 1, true}, {"w2", 2, true}}));
    ASSERT_TRUE(touchFromTheHostSelectorToTheTitleStart());

    // The host entry scene is only passed through, so it is awaited first; waiting for the login
    // alone would not prove that it was shown.
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_GetHostEntry>(3.0));
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_QueldaPlatform>(3.0));
    EXPECT_EQ(m_pWeb->requests().front(), "GET /7/");
    EXPECT_EQ(jqv::HostEntry::getCurrentHostName(), "w1");
    EXPECT_TRUE(log().contains("ReleaseScene_TitleE"));
}

class EntranceLocalChainTest : public PublisherSceneFixture {};

TEST_F(EntranceLocalChainTest, TouchesLeadFromTheHostSelectorThroughThePublisherLoginToTheWorldSelector)
{
    startLocalScenes();
    m_server.answer("/7/", answerOf(hostEntry("running", {{"w1", 1, true}, {"w2", 2, true}})));
    m_server.answer("/8/", answerOf(R"({"service":"running"})"));
    // Registered without the query, though the request arrives as
    // /16/exists?open_id=desktop-open-id.
    m_server.answer("/16/exists", answerOf(R"({"exists":0})"));
    ASSERT_TRUE(touchFromTheHostSelectorToTheTitleStart());
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_QueldaPlatform>(5.0));

    auto* pLogin = current<jqv::ReleaseScene_QueldaPlatform>();
    // The component may not exist yet when the scene appears, so the pointer is tested before its
    // visibility.
    ASSERT_TRUE(runUntil(
        [pLogin] { return pLogin->getAuthComponent() && pLogin->getAuthComponent()->isVisible(); }, 5.0));
    // Consent is ticked first, and two frames pass before the login button is touched.
    tapOn(pLogin->getPolicyComponent()->getCheckBoxOff());
    harness().step(2);
    tapOn(pLogin->getAuthComponent()->getQueldaButton());
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_WorldSelector>(10.0));
    // The full list is compared, so an extra, missing or reordered request fails the test.
    EXPECT_EQ(m_server.requestLines(),
              (std::vector<std::string>{"GET /7/", "GET /16/exists?open_id=desktop-open-id", "GET /8/"}));
    EXPECT_TRUE(log().contains("QZPlatformSupport::_OnLoginNotify"));
    EXPECT_TRUE(log().contains("onQueldaRegisteredAccountSuccess called"));
}

} // namespace
