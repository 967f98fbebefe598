#include "../EntranceFixture.h"

#include "entrance/login/UserPolicyComponent.h"
#include "entrance/login/UserPolicyConsent.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::login::UserPolicyComponent;

class UserPolicyComponentTest : public EntranceFixture {
protected:
    ~UserPolicyComponentTest() override
    {
        if (m_pComponent) {
            m_pComponent->removeFromParent();
        }
    }

    UserPolicyComponent* make()
    {
        startEntrance();
        m_pComponent = UserPolicyComponent::create();
        if (m_pComponent) {
            scene().addChild(m_pComponent.get());
            m_pComponent->setOnTapConsentHandler([this](bool consented) { m_answers.push_back(consented); });
        }
        return m_pComponent.get();
    }

    static void tap(jqv::gui::Component* pButton)
    {
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    engine::RefPtr<UserPolicyComponent> m_pComponent;
    std::vector<bool> m_answers;
};

TEST_F(UserPolicyComponentTest, WithoutAStoredConsentTheBoxIsEmpty)
{
    UserPolicyComponent* pComponent = make();
    ASSERT_NE(pComponent, nullptr);
    EXPECT_FALSE(pComponent->getCheckBoxOn()->isVisible());
    EXPECT_TRUE(pComponent->getCheckBoxOff()->isVisible());
    // It sits where the layout's root says.
    EXPECT_FLOAT_EQ(pComponent->getPositionX(), 360.0f);
    EXPECT_FLOAT_EQ(pComponent->getPositionY(), 450.0f);
}

TEST_F(UserPolicyComponentTest, AStoredConsentTicksTheBox)
{
    jqv::login::SaveUserPolicyConsent(jqv::login::kConsentStateConsented);
    UserPolicyComponent* pComponent = make();
    EXPECT_TRUE(pComponent->getCheckBoxOn()->isVisible());
    EXPECT_FALSE(pComponent->getCheckBoxOff()->isVisible());
}

TEST_F(UserPolicyComponentTest, TickingAndUntickingIsStoredAtOnceAndReported)
{
    UserPolicyComponent* pComponent = make();
    tap(pComponent->getCheckBoxOff());
    EXPECT_TRUE(pComponent->getCheckBoxOn()->isVisible());
    EXPECT_FALSE(pComponent->getCheckBoxOff()->isVisible());
    EXPECT_EQ(commonFile(1), R"({"clientVersionCode":"1","UserPolicyConsent":"1"})");
    tap(pComponent->getCheckBoxOn());
    EXPECT_FALSE(pComponent->getCheckBoxOn()->isVisible());
    EXPECT_EQ(commonFile(1), R"({"clientVersionCode":"1","UserPolicyConsent":"0"})");
    EXPECT_EQ(m_answers, (std::vector<bool>{true, false}));
}

TEST_F(UserPolicyComponentTest, ATapWithoutItsValueChangesNothing)
{
    UserPolicyComponent* pComponent = make();
    pComponent->onTapCheckBox(pComponent->getCheckBoxOff(),
                              jqv::gui::EventArgs::create(jqv::gui::kEvent_TouchUpInside, nullptr));
    EXPECT_TRUE(pComponent->getCheckBoxOff()->isVisible());
    EXPECT_TRUE(m_answers.empty());
    EXPECT_EQ(jqv::login::LoadUserPolicyConsent(), jqv::login::kConsentStateNotConsented);
}

TEST_F(UserPolicyComponentTest, TheLinkOpensOnlyAWebTermsPage)
{
    UserPolicyComponent* pComponent = make();
    tap(pComponent->getTextLink());
    EXPECT_EQ(openedPages(), std::vector<std::string>{kTermsUrl});

    for (const char* url : {"javascript:alert(1)", "file:///data/secret", ""}) {
        jqv::HostEntry::loadHostEntryFromText(
            std::string(R"({"world":[{"name":"w1","webview":[{"name":"terms","url":")") + url + R"("}]}]})",
            "w1");
        tap(pComponent->getTextLink());
    }
    EXPECT_EQ(openedPages().size(), 1u);
}

TEST_F(UserPolicyComponentTest, LeavingTheScreenDropsTheHandler)
{
    UserPolicyComponent* pComponent = make();
    pComponent->removeFromParent();
    scene().addChild(pComponent);
    tap(pComponent->getCheckBoxOff());
    EXPECT_TRUE(m_answers.empty());
    EXPECT_EQ(jqv::login::LoadUserPolicyConsent(), jqv::login::kConsentStateConsented);
}

} // namespace
