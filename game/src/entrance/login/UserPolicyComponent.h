#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <functional>

namespace jqv {

namespace gui {
class EventArgs;
}

namespace login {

// The user-policy consent box and the link to the terms. The consent is stored at every tick and
// untick, and the scene hears of it through the consent handler.
class UserPolicyComponent : public gui::Component {
public:
    using ConsentHandler = std::function<void(bool)>;

    static constexpr const char* kLayoutFile = "gui/title/login_acceptUserPolicy.lua";

    static UserPolicyComponent* create();

    bool init() override;
    void setOnTapConsentHandler(ConsentHandler handler) { m_onConsent = std::move(handler); }

    gui::Component* getCheckBoxOn() const { return m_pCheckBoxOn.get(); }
    gui::Component* getCheckBoxOff() const { return m_pCheckBoxOff.get(); }
    gui::Component* getTextLink() const { return m_pTextLink.get(); }

    void onEnter() override;
    void onExit() override;

    void onTapCheckBox(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapTextLink(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    UserPolicyComponent() = default;
    ~UserPolicyComponent() override = default;

private:
    bool initComponent();
    void showConsent(bool consented);

    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::Component> m_pCheckBoxOn;
    engine::RefPtr<gui::Component> m_pCheckBoxOff;
    engine::RefPtr<gui::Component> m_pTextLink;
    ConsentHandler m_onConsent;
};

} // namespace login

} // namespace jqv
