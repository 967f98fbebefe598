/*
 * Shows a consent tick box and a link to the terms, and keeps the stored consent in step with the
 * box. The box is two components, one ticked and one empty, of which showConsent leaves one
 * visible. init picks it from the stored state; later each tap carries the new state in a capsule
 * to onTapCheckBox, which updates the picture, the storage and the scene in that order.
 */
#include "entrance/login/UserPolicyComponent.h"

#include "base/object/CCCapsule.h"
#include "base/platform/NativeBrowser.h"
#include "entrance/login/LayoutAdoption.h"
#include "entrance/login/UserPolicyConsent.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "network/hostentry/HostEntry.h"

namespace jqv::login {

namespace {

gui::Component::EventAction checkBoxAction()
{
    return static_cast<gui::Component::EventAction>(&UserPolicyComponent::onTapCheckBox);
}

gui::Component::EventAction textLinkAction()
{
    return static_cast<gui::Component::EventAction>(&UserPolicyComponent::onTapTextLink);
}

} // namespace

UserPolicyComponent* UserPolicyComponent::create()
{
    auto* pComponent = new UserPolicyComponent();
    return engine::finishCreate(pComponent, pComponent->init());
}

bool UserPolicyComponent::init()
{
    if (!Component::init()) {
        return false;
    }
    m_pLayout = buildLayout(kLayoutFile);
    if (!m_pLayout || !initComponent()) {
        return false;
    }
    // Must come after initComponent, which finds the boxes; any state but consented shows the
    // empty box.
    showConsent(LoadUserPolicyConsent() == kConsentStateConsented);
    adoptLayout(*this, *m_pLayout);
    return true;
}

bool UserPolicyComponent::initComponent()
{
    m_pCheckBoxOn = m_pLayout->findChildComponentByName("checkBoxOn");
    m_pCheckBoxOff = m_pLayout->findChildComponentByName("checkBoxOff");
    m_pTextLink = m_pLayout->findChildComponentByName("textLinkButton");
    // A missing part fails create, so the other methods use the three without a check.
    return m_pCheckBoxOn && m_pCheckBoxOff && m_pTextLink;
}

void UserPolicyComponent::showConsent(bool consented)
{
    m_pCheckBoxOn->setVisible(consented);
    m_pCheckBoxOff->setVisible(!consented);
}

void UserPolicyComponent::onEnter()
{
    Component::onEnter();
    // Tapping the tick takes it away; tapping the empty box ticks it.
    m_pCheckBoxOn->addEventHandler(this, checkBoxAction(), gui::kEvent_TouchUpInside, cc_make_capsule(false));
    m_pCheckBoxOff->addEventHandler(this, checkBoxAction(), gui::kEvent_TouchUpInside, cc_make_capsule(true));
    m_pTextLink->addEventHandler(this, textLinkAction(), gui::kEvent_TouchUpInside, nullptr);
}

void UserPolicyComponent::onExit()
{
    m_pCheckBoxOn->removeEventHandler(this, checkBoxAction(), gui::kEvent_TouchUpInside);
    m_pCheckBoxOff->removeEventHandler(this, checkBoxAction(), gui::kEvent_TouchUpInside);
    m_pTextLink->removeEventHandler(this, textLinkAction(), gui::kEvent_TouchUpInside);
    // The scene has to set its handler again if the component re-enters.
    m_onConsent = nullptr;
    Component::onExit();
}

void UserPolicyComponent::onTapCheckBox(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    // The data must be a bool capsule as made in onEnter; anything else leaves the consent
    // unchanged.
    const auto* pCapsule = pArgs ? dynamic_cast<const CCCapsule<bool>*>(pArgs->pData) : nullptr;
    if (!pCapsule) {
        return;
    }
    const bool consented = pCapsule->getValue();
    showConsent(consented);
    // Saved before the handler runs, so a handler that reads the consent gets the new value.
    SaveUserPolicyConsent(consented ? kConsentStateConsented : kConsentStateNotConsented);
    if (m_onConsent) {
        m_onConsent(consented);
    }
}

void UserPolicyComponent::onTapTextLink(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The browser itself refuses anything but an http or https address.
    nativebrowser::Open(HostEntry::getWebViewURLs().terms);
}

} // namespace jqv::login
