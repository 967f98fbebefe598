#include "../EntranceFixture.h"

#include "entrance/login/AuthComponent.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"

#include "game/testing/gui/LayoutWithout.h"

#include <gtest/gtest.h>

namespace {

using jqv::login::AuthComponent;

class AuthComponentTest : public EntranceFixture {
protected:
    ~AuthComponentTest() override
    {
        if (m_pComponent) {
            m_pComponent->removeFromParent();
        }
    }

    AuthComponent* make()
    {
        startEntrance();
        m_pComponent = AuthComponent::create();
        if (m_pComponent) {
            scene().addChild(m_pComponent.get());
            m_pComponent->setOnTapHandlerQuelda([this] { m_calls.push_back("quelda"); });
            m_pComponent->setOnTapHandlerFaceBook([this] { m_calls.push_back("facebook"); });
            m_pComponent->setOnTapHandlerGuest([this] { m_calls.push_back("guest"); });
        }
        return m_pComponent.get();
    }

    static void tap(jqv::gui::Component* pButton)
    {
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // Taps the guest button and answers its confirmation with the named button.
    void answerGuest(const char* button)
    {
        tap(m_pComponent->getGuestButton());
        harness().runFor(0.5);
        ASSERT_TRUE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));
        jqv::gui::Button* pAnswer = m_pNotifyHost->findChildComponentByName<jqv::gui::Button>(button);
        ASSERT_NE(pAnswer, nullptr);
        tapOn(pAnswer);
        harness().runFor(0.5);
    }

    engine::RefPtr<AuthComponent> m_pComponent;
    std::vector<std::string> m_calls;
};

TEST_F(AuthComponentTest, EachLoginButtonCallsItsHandlerAndTheGuestButtonIsHidden)
{
    AuthComponent* pComponent = make();
    ASSERT_NE(pComponent, nullptr);
    EXPECT_FALSE(pComponent->getGuestButton()->isVisible());
    EXPECT_TRUE(pComponent->getQueldaButton()->isVisible());
    tap(pComponent->getQueldaButton());
    tap(pComponent->getFaceBookButton());
    EXPECT_EQ(m_calls, (std::vector<std::string>{"quelda", "facebook"}));
}

TEST_F(AuthComponentTest, TheButtonsCanBeDisabledTogether)
{
    AuthComponent* pComponent = make();
    pComponent->setButtonEnable(false);
    for (const jqv::gui::Component* pButton :
         {pComponent->getQueldaButton(), pComponent->getFaceBookButton(), pComponent->getGuestButton()}) {
        EXPECT_FALSE(pButton->isEnabled());
        EXPECT_FALSE(pButton->isTouchEnabled());
    }
    pComponent->setButtonEnable(true);
    EXPECT_TRUE(pComponent->getQueldaButton()->isEnabled());
}

TEST_F(AuthComponentTest, TheGuestLoginRunsOnlyAfterAConsent)
{
    make();
    answerGuest("BtnDisagreement");
    EXPECT_TRUE(m_calls.empty());
    answerGuest("BtnConsent");
    EXPECT_EQ(m_calls, std::vector<std::string>{"guest"});
}

TEST_F(AuthComponentTest, ALayoutWithoutTheFacebookButtonFails)
{
    overrideFile("gui/title/login_auth.lua", testkit::layoutWithout(layoutText("login_auth"), "fbButton"));
    startEntrance();
    EXPECT_EQ(AuthComponent::create(), nullptr);
}

} // namespace
