#pragma once

#include "gui/LabelTTF.h"
#include "hud/MenuContentWindow.h"
#include "network/authentication/revcode/RevCode.h"

#include "engine/base/RefPtr.h"

namespace jqv {

namespace gui {
class EventArgs;
}

// The hand-over code page: it shows this device's hand-over code, renews it on request and hands
// it to the mail composer on the player's tap. The code is shown here and nowhere logged.
class RestoreCharacterWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/other/other_restoreCharPage.lua";
    static constexpr const char* kTextTable = "rev_text";

    static RestoreCharacterWindow* create(const engine::Rect& rect);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect) override;

    void touchButton_Back(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_SendMail(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_RebuildCode(gui::Component* pSender, gui::EventArgs* pArgs);
    void requestCreateRevCode();
    void callback_GetRevCodeResponse(authentication::revcode::RequestResult result,
                                     const authentication::revcode::RevCode& code);
    // The table key of a hand-over request result.
    static const char* resultTextKey(authentication::revcode::RequestResult result);

    gui::LabelTTF* getCodeLabel() const { return m_pLabelCode.get(); }
    bool isRenewing() const { return m_renewing; }

protected:
    RestoreCharacterWindow() = default;
    ~RestoreCharacterWindow() override = default;

private:
    static void openMailComposer(const authentication::revcode::RevCode& code);

    engine::RefPtr<gui::LabelTTF> m_pLabelCode;
    bool m_renewing = false;
};

} // namespace jqv
