#pragma once

#include "gui/Window.h"
#include "hud/handover/HandOverBoardFrame.h"
#include "network/authentication/revcode/RevCode.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

namespace gui {
class EventArgs;
}
class HandOverInputConfirmWindowS;
class HandOverInputWindowS;

// The entrance's board that takes an account over from another device: a code typed on the input
// page is checked with the server, the owner character of its account is shown on the confirm page,
// and a confirmation takes the account over and restarts the game at the host selector. The code
// and the account token are never logged.
class HandOverCodeInputBoard : public gui::Window {
public:
    static HandOverCodeInputBoard* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void onTapConfirmCode(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapCancel(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapReturnToInput(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapConfirmToHandOver(gui::Component* pSender, gui::EventArgs* pArgs);
    void onReceiveExistenceCheck(authentication::revcode::RequestResult result,
                                 const authentication::revcode::ExistenceInfo& info);
    void onReceiveAccountInfo(int status, const std::string& body);
    void onReceiveUseRevCodeComplete(authentication::revcode::RequestResult result,
                                     const authentication::revcode::RevCode& code);
    void flipToInputConfirmWindow(const std::string& name, const std::string& hunterRank,
                                  const std::string& level);
    void flipToInputWindow();
    void onCloseWindow();

    bool isBusy() const { return m_busy; }
    HandOverInputWindowS* getInputPage() const { return m_pInputPage.get(); }
    HandOverInputConfirmWindowS* getConfirmPage() const { return m_pConfirmPage.get(); }

protected:
    HandOverCodeInputBoard() = default;
    ~HandOverCodeInputBoard() override;

private:
    void prepareInputConfirmWindow();
    void flip();
    void onFlippedMiddle();
    void onFlippedEnd();
    void logAccountFailure(const std::string& body, const std::string& error) const;

    bool m_busy = false;
    HandOverBoardFrame m_frame;
    engine::RefPtr<HandOverInputWindowS> m_pInputPage;
    engine::RefPtr<HandOverInputConfirmWindowS> m_pConfirmPage;
    authentication::revcode::RevCode m_acceptedCode;
    authentication::revcode::ExistenceInfo m_acceptedAccount;
};

} // namespace jqv
