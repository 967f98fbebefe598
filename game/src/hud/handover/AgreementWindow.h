#pragma once

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Window.h"
#include "network/authentication/revcode/RevCode.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <string>

namespace jqv::handover {

// The final agreement of a hand-over on the field: the owner character of the code's account, read
// from the account web API on the account's world, and the decide button that takes the account
// over. The code and the account token are never logged.
class AgreementWindow : public gui::Window {
public:
    enum State : int { kState_Idle = 0, kState_Waiting = 1, kState_Closing = 2 };

    static constexpr const char* kLayoutFile = "gui/title/handover_agreement.lua";

    static AgreementWindow* create(const authentication::revcode::RevCode& code,
                                   const authentication::revcode::ExistenceInfo& info);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;
    int shutdown() const override;

    void changeState(State state);
    State getState() const { return m_state; }

    void onTapCancelButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapDecideButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onReceiveAccountInfo(int status, const std::string& body);
    void onReceiveUseRevCodeComplete(authentication::revcode::RequestResult result,
                                     const authentication::revcode::RevCode& code);
    void onCompleteCloseAction();

    gui::Button* getCancelButton() const { return m_pBtnCancel.get(); }
    gui::Button* getDecideButton() const { return m_pBtnDecide.get(); }
    gui::Label* getNameLabel() const { return m_pName.get(); }
    gui::Label* getRankLabel() const { return m_pRank.get(); }

protected:
    AgreementWindow(const engine::Size& windowSize, authentication::revcode::RevCode code,
                    authentication::revcode::ExistenceInfo info);
    ~AgreementWindow() override = default;

private:
    void logAccountFailure(const char* format, const std::string& body, const std::string& error) const;

    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::SolidColorRectangle> m_pBackdrop;
    engine::RefPtr<gui::Button> m_pBtnCancel;
    engine::RefPtr<gui::Button> m_pBtnDecide;
    engine::RefPtr<gui::Label> m_pName;
    engine::RefPtr<gui::Group> m_pRankFrame;
    engine::RefPtr<gui::Label> m_pRank;
    State m_state = kState_Idle;
    engine::Size m_windowSize;
    authentication::revcode::RevCode m_code;
    authentication::revcode::ExistenceInfo m_info;
    float m_scale = 1.0f;
};

} // namespace jqv::handover
