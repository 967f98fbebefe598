/*
 * Hands the stamp id to the chat window's static send function.
 */
#include "startup/adapters/chat/ChatWindowStamps.h"

#include "chat_window/ChatWindow.h"

namespace jqv {

void ChatWindowStamps::sendStamp(std::uint32_t stampId)
{
    chat::ChatWindow::sendStamp(stampId);
}

} // namespace jqv
