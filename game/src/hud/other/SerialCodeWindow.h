#pragma once

#include "gui/Button.h"
#include "gui/LabelTTF.h"
#include "gui/TextInput.h"
#include "hud/MenuContentWindow.h"
#include "network/rpc/AwaitedAnswer.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <cstdint>
#include <string>

namespace jqv {

class SerialCodeResult_Response;

namespace gui {
class EventArgs;
}

// The campaign code page: sixteen digits typed into a numeric input, shown four by four, and
// redeemed with the game server; the server's answer shows as a notice.
class SerialCodeWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/other/other_serialCodePage.lua";
    static constexpr const char* kTextTable = "serial_text";
    static constexpr std::size_t kCodeLength = 16;
    static constexpr std::size_t kGroupLength = 4;

    static SerialCodeWindow* create(const engine::Rect& rect);

    using MenuContentWindow::init;
    // False when the host entry offers no campaign codes or the layout or one of its parts is missing.
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void touchButton_Decide(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_Back(gui::Component* pSender, gui::EventArgs* pArgs);
    void recv_serialCodeResponse(const SerialCodeResult_Response& answer);
    void responseSerialCodeResult(int result);
    void updateSerialCodeLabel(const std::string& text);
    // Up to four characters of the text from the offset; empty when the text is shorter.
    static std::string cutCode(const std::string& text, unsigned offset);
    // The table key of a campaign code result.
    static const char* resultTextKey(int result);
    // The code's decimal digits up to the first other character, as one number.
    static std::uint64_t codeValue(const std::string& code);

    const std::string& getCode() const { return m_code; }
    bool isRequestInFlight() const { return m_answer.isOnItsWay(); }
    gui::Button* getDecideButton() const { return m_pBtnDecide.get(); }
    gui::LabelTTF* getLabel(std::size_t index) const { return m_pLabels.at(index).get(); }
    gui::TextInput* getButtonInput() const { return m_pInputBtn.get(); }
    gui::TextInput* getLabelInput() const { return m_pInputLabel.get(); }

protected:
    SerialCodeWindow() = default;
    ~SerialCodeWindow() override = default;

private:
    bool initComponent(gui::Component* pLayout);
    void updateDecideButton();
    void setInputsEnabled(bool enabled);
    void showResult(const char* key);

    engine::RefPtr<gui::Button> m_pBtnDecide;
    std::array<engine::RefPtr<gui::LabelTTF>, 4> m_pLabels;
    engine::RefPtr<gui::TextInput> m_pInputBtn;
    engine::RefPtr<gui::TextInput> m_pInputLabel;
    std::string m_code;
    // An answer that never comes ends as an unknown result: the window is usable again.
    rpc::AwaitedAnswer m_answer{log::OtherPage, "SerialCodeWindow: the campaign code was not answered"};
    bool m_inputPolling = true;
};

} // namespace jqv
