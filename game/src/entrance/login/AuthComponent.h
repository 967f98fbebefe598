#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <functional>

namespace jqv {

namespace gui {
class EventArgs;
}

namespace login {

// The login buttons of the publisher login scene: publisher account, Facebook and the hidden guest
// button, which asks for confirmation first. Each tap calls the handler the scene set for it.
class AuthComponent : public gui::Component {
public:
    using Handler = std::function<void()>;

    static constexpr const char* kLayoutFile = "gui/title/login_auth.lua";

    static AuthComponent* create();

    bool init() override;
    void setOnTapHandler(Handler handler) { m_onTap = std::move(handler); }
    void setOnTapHandlerQuelda(Handler handler) { m_onTapQuelda = std::move(handler); }
    void setOnTapHandlerFaceBook(Handler handler) { m_onTapFaceBook = std::move(handler); }
    void setOnTapHandlerGuest(Handler handler) { m_onTapGuest = std::move(handler); }
    void setButtonEnable(bool enable);

    gui::Component* getQueldaButton() const { return m_pQueldaButton.get(); }
    gui::Component* getFaceBookButton() const { return m_pFaceBookButton.get(); }
    gui::Component* getGuestButton() const { return m_pGuestButton.get(); }

    void onEnter() override;
    void onExit() override;

    void onTapQueldaButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapFacebookButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapGuestButton(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    AuthComponent() = default;
    ~AuthComponent() override = default;

private:
    bool initComponent();

    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::Component> m_pQueldaButton;
    engine::RefPtr<gui::Component> m_pFaceBookButton;
    engine::RefPtr<gui::Component> m_pGuestButton;
    Handler m_onTap;
    Handler m_onTapQuelda;
    Handler m_onTapFaceBook;
    Handler m_onTapGuest;
};

} // namespace login

} // namespace jqv
