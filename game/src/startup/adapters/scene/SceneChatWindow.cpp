/*
 * Forwards the scenes' chat window calls unchanged to chat::ChatWindow and keeps no state itself.
 */
#include "startup/adapters/scene/SceneChatWindow.h"

#include "chat_window/ChatWindow.h"

namespace jqv {

void SceneChatWindow::setUpperSpace(float space)
{
    chat::ChatWindow::setUpperSpace(space);
}

void SceneChatWindow::updateAreaChat()
{
    chat::ChatWindow::updateAreaChat();
}

} // namespace jqv
