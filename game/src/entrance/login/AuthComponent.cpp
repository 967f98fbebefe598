/*
 * Offers three login buttons from a layout script and forwards each tap to the handler stored for
 * it. create fails unless the script yields all three, which lets the other methods use the
 * buttons unchecked. Handlers are attached in onEnter and detached in onExit from the same pairing
 * of button and method. Two taps go straight to the scene, while the guest tap first opens a
 * confirmation whose answer arrives later.
 */
#include "entrance/login/AuthComponent.h"

#include "engine/base/WeakRef.h"
#include "entrance/login/LayoutAdoption.h"
#include "gui/GUIEvent.h"
#include "hud/NotifyWindow.h"
#include "system/localize/LocalizeText.h"

#include <memory>

namespace jqv::login {

namespace {

// Member pointers of this class become the base handler type; the call is valid because this
// component is also the registered target.
gui::Component::EventAction action(void (AuthComponent::*handler)(gui::Component*, gui::EventArgs*))
{
    return static_cast<gui::Component::EventAction>(handler);
}

struct ButtonHookup {
    gui::Component* pButton;
    void (AuthComponent::*handler)(gui::Component*, gui::EventArgs*);
};

} // namespace

AuthComponent* AuthComponent::create()
{
    auto* pComponent = new AuthComponent();
    return engine::finishCreate(pComponent, pComponent->init());
}

bool AuthComponent::init()
{
    if (!Component::init()) {
        return false;
    }
    m_pLayout = buildLayout(kLayoutFile);
    if (!m_pLayout || !initComponent()) {
        return false;
    }
    // This class never shows it again; a caller can through getGuestButton.
    m_pGuestButton->setVisible(false);
    adoptLayout(*this, *m_pLayout);
    return true;
}

bool AuthComponent::initComponent()
{
    m_pQueldaButton = m_pLayout->findChildComponentByName("queldaButton");
    m_pFaceBookButton = m_pLayout->findChildComponentByName("fbButton");
    m_pGuestButton = m_pLayout->findChildComponentByName("guestButton");
    return m_pQueldaButton && m_pFaceBookButton && m_pGuestButton;
}

void AuthComponent::setButtonEnable(bool enable)
{
    // Covers the guest button too, even while it is hidden.
    for (gui::Component* pButton : {m_pQueldaButton.get(), m_pFaceBookButton.get(), m_pGuestButton.get()}) {
        pButton->setTouchEnabled(enable);
        pButton->setEnabled(enable);
    }
}

void AuthComponent::onEnter()
{
    Component::onEnter();
    const ButtonHookup hookups[] = {{m_pQueldaButton.get(), &AuthComponent::onTapQueldaButton},
                                    {m_pFaceBookButton.get(), &AuthComponent::onTapFacebookButton},
                                    {m_pGuestButton.get(), &AuthComponent::onTapGuestButton}};
    for (const ButtonHookup& hookup : hookups) {
        hookup.pButton->addEventHandler(this, action(hookup.handler), gui::kEvent_TouchUpInside, nullptr);
    }
}

void AuthComponent::onExit()
{
    // Must list the same pairs as onEnter, or a handler stays attached.
    const ButtonHookup hookups[] = {{m_pQueldaButton.get(), &AuthComponent::onTapQueldaButton},
                                    {m_pFaceBookButton.get(), &AuthComponent::onTapFacebookButton},
                                    {m_pGuestButton.get(), &AuthComponent::onTapGuestButton}};
    for (const ButtonHookup& hookup : hookups) {
        hookup.pButton->removeEventHandler(this, action(hookup.handler), gui::kEvent_TouchUpInside);
    }
    m_onTap = nullptr;
    Component::onExit();
}

void AuthComponent::onTapQueldaButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // A tap without a handler is ignored.
    if (m_onTapQuelda) {
        m_onTapQuelda();
    }
}

void AuthComponent::onTapFacebookButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_onTapFaceBook) {
        m_onTapFaceBook();
    }
}

void AuthComponent::onTapGuestButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_ConsentDisagreement;
    // The confirmation can outlast this component, so the callback holds a weak reference in place
    // of this.
    const engine::WeakRef<AuthComponent> pWeak(this);
    NotifyWindow::PopUpMessage(
        LocalizeText::get("login_auth_text", "guest_login_confirm_message").string_value(), parameter,
        [pWeak](NotifyWindow::NotifyWindowButtonAction answer) {
            // The strong reference keeps the component alive while the handler runs, even if the
            // handler takes it out of the scene.
            const engine::RefPtr<AuthComponent> pKept = pWeak.lock();
            if (!pKept) {
                return;
            }
            if (answer != NotifyWindow::kButtonAction_Disagreement && pKept->m_onTapGuest) {
                pKept->m_onTapGuest();
            }
        });
}

} // namespace jqv::login
