#include "EntranceSceneFixture.h"

#include "entrance/ReleaseScene_GetHostEntry.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/ReleaseScene_QueldaPlatform.h"
#include "entrance/ReleaseScene_Splash.h"
#include "entrance/ReleaseScene_Title.h"
#include "gui/Button.h"
#include "network/hostentry/HostEntry.h"

#include <gtest/gtest.h>

namespace {

class EntranceChainTest : public EntranceSceneFixture {
protected:
    static jqv::gui::Button* findButton(engine::Node* pNode, const std::string& text)
    {
        auto* pButton = dynamic_cast<jqv::gui::Button*>(pNode);
        if (pButton && pButton->getNormalLabel() && pButton->getNormalLabel()->getText() == text) {
            return pButton;
        }
        for (engine::Node* pChild : pNode->getChildren()) {
            if (jqv::gui::Button* pFound = findButton(pChild, text)) {
                return pFound;
            }
        }
        return nullptr;
    }
};

TEST_F(EntranceChainTest, TouchesLeadFromTheHostSelectorToThePublisherLoginOnTheWorldHost)
{
    startScenes();
    m_pWeb->answer("7/", 200, hostEntry("running", {{"w1", 1, true}, {"w2", 2, true}}));
    jqv::SceneManager::changeScene(jqv::ReleaseScene_HostSelector::create(), nullptr);
    harness().step(3);
    auto* pSelector = current<jqv::ReleaseScene_HostSelector>();
    ASSERT_NE(pSelector, nullptr);
    jqv::gui::Button* pHost = findButton(pSelector, "local");
    ASSERT_NE(pHost, nullptr);

    tapOn(pHost);
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_Splash>());
    harness().runFor(1.5);
    harness().tap(engine::Vec2(360, 640));
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_Title>());
    auto* pTitle = current<jqv::ReleaseScene_Title>();
    ASSERT_TRUE(runUntil(
        [pTitle] { return pTitle->getTapStartButton() && pTitle->getTapStartButton()->isTouchEnabled(); },
        6.0));
    tapOn(pTitle->getTapStartButton());

    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_GetHostEntry>(3.0));
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_QueldaPlatform>(3.0));
    EXPECT_EQ(m_pWeb->requests().front(), "GET /7/");
    EXPECT_EQ(jqv::HostEntry::getCurrentHostName(), "w1");
    EXPECT_TRUE(log().contains("ReleaseScene_TitleE"));
}

} // namespace
