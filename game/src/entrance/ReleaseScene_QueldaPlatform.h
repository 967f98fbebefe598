#pragma once

#include "entrance/ReleaseScene_Entrance.h"
#include "gui/WindowManager.h"
#include "platform/android/publisher_sdk/QZTypes.h"

#include "engine/base/RefPtr.h"

#include <atomic>
#include <memory>
#include <string>

namespace jqv {

namespace gui {
class Component;
class EventArgs;
class Window;
} // namespace gui

namespace login {
class AuthComponent;
class UserPolicyComponent;
} // namespace login

// Logs the player in to the publisher platform and checks the account with the authentication
// web API, then moves on to the maintenance check. A per-frame state machine does the work; the
// callbacks only store the next state.
class ReleaseScene_QueldaPlatform : public ReleaseScene_Entrance {
public:
    enum State : int {
        kStateIdle = 0,
        kStateDecide = 10,
        kStateWaitTokenValid = 20,
        kStateWaitLogin = 30,
        kStateRegister = 40,
        kStateRegistered = 50,
        kStateError = 60,
        kStateCancelled = 70,
    };
    static constexpr int kLoginFlagSuccess = 0;
    static constexpr int kLoginFlagCancelled = 2002;
    static constexpr int kLoginFlagRemembered = 2007;
    static constexpr int kLoginFlagNoRecord = -1;

    // Autoreleased; null when init fails.
    static ReleaseScene_QueldaPlatform* create();

    bool init() override;

    void onInitializeEnd(const std::shared_ptr<Scene>& pPrevious) override;
    void onEnter() override;
    void onExit() override;
    void onFadeInStart() override;
    void onFadeInEnd() override;
    void onFinalizeEnd() override;
    bool onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    void update(float dt) override;

    // Any thread: it only stores the next state in a cell the scene shares with the SDK's callback.
    static void onQueldaSdkLogin(std::atomic<int>& state, const QZ::LoginRet& ret);
    void onQueldaRegisteredAccountSuccess(engine::Ref* pSender);
    void onQueldaRegisteredAccountError(engine::Ref* pSender);
    void reqQueldaLoginTokenValid();
    void storeLoginTokenValidResult(int status, const std::string& json);

    void setErrorDialog();
    void onTapStart(gui::Component* pSender, gui::EventArgs* pArgs);
    void onFinishFadeOut();
    void onFinishStartFadeIn();
    void onStartFadeIn() {}

    void onCreateWindowNotify(const WindowEventArgs& pArgs) override;
    void onCloseWindowNotify(const WindowEventArgs& pArgs) override;

    int getState() const { return m_pState->load(); }
    login::AuthComponent* getAuthComponent() const { return m_pAuth.get(); }
    login::UserPolicyComponent* getPolicyComponent() const { return m_pPolicy.get(); }

protected:
    ReleaseScene_QueldaPlatform() = default;
    ~ReleaseScene_QueldaPlatform() override;

private:
    void upDateState();
    void decide();
    void showLoginButtons();
    void login(int platform);
    void removeAuthenticationListeners();

    int m_tokenCheckFlag = 0;
    // Shared with the SDK's login callback, which may outlive the scene.
    std::shared_ptr<std::atomic<int>> m_pState = std::make_shared<std::atomic<int>>(kStateIdle);
    engine::RefPtr<gui::Window> m_pWindow;
    engine::RefPtr<login::AuthComponent> m_pAuth;
    engine::RefPtr<login::UserPolicyComponent> m_pPolicy;
};

} // namespace jqv
