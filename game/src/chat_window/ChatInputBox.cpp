#include "chat_window/ChatInputBox.h"

#include "chat_window/ChatWindow.h"
#include "gui/TextInput.h"

namespace jqv {

ChatInputBox* ChatInputBox::create()
{
    auto* pBox = new ChatInputBox();
    return engine::finishCreate(pBox, pBox->init());
}

bool ChatInputBox::init()
{
    if (!ChatInputBoxPart::init()) {
        return false;
    }
    m_defaultText.clear();
    return true;
}

// The box is no window of the window stack: it only joins the scene as a plain node.
void ChatInputBox::onEnter()
{
    engine::Node::onEnter(); // NOLINT(bugprone-parent-virtual-call): no window entry
}

void ChatInputBox::onExit()
{
    engine::Node::onExit(); // NOLINT(bugprone-parent-virtual-call): no window exit
}

void ChatInputBox::editingDidBegin(gui::TextInput* pInput)
{
    if (pInput) {
        pInput->setText(m_defaultText);
    }
}

void ChatInputBox::editingReturn(gui::TextInput* pInput)
{
    if (!pInput || pInput->getText().empty()) {
        return;
    }
    const std::string text = pInput->getText();
    chat::ChatWindow::sendMessage(text);
    pInput->setText("");
}

} // namespace jqv
