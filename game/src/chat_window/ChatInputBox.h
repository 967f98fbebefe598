#pragma once

#include "hud/port/ChatInputBoxPart.h"

#include <string>

namespace jqv {

// The delegate of the HUD footer's chat field: a confirmed line goes to the field chat window and
// the field is emptied.
class ChatInputBox : public ChatInputBoxPart {
public:
    // Autoreleased; null when it cannot be made.
    static ChatInputBox* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setDefaultText(const std::string& text) { m_defaultText = text; }
    const std::string& getDefaultText() const { return m_defaultText; }

    void editingDidBegin(gui::TextInput* pInput) override;
    void editingDidEnd(gui::TextInput* pInput) override {}
    void editingTextChanged(gui::TextInput* pInput, const std::string& text) override {}
    void editingReturn(gui::TextInput* pInput) override;

protected:
    ChatInputBox() = default;
    ~ChatInputBox() override = default;

private:
    std::string m_defaultText;
};

} // namespace jqv
