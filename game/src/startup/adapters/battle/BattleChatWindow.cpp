/*
 * Forwards the battle's calls to the chat window's static functions, so the adapter keeps no
 * window pointer or state itself.
 */
#include "startup/adapters/battle/BattleChatWindow.h"

#include "chat_window/ChatWindow.h"

namespace jqv {

engine::Vec2 BattleChatWindow::getResizeButtonPosition() const
{
    return chat::ChatWindow::getResizeButtonPosition();
}

void BattleChatWindow::setHeightFixInBattle(int y)
{
    chat::ChatWindow::setHeightFixInBattle(y);
}

void BattleChatWindow::setUpperSpace(float space)
{
    chat::ChatWindow::setUpperSpace(space);
}

} // namespace jqv
