/*
 * Builds a log line as a message, formatting tag and text through "%s" so that a percent sign in
 * them stays literal and a null becomes empty.
 */
#include "corelib/logging/LoggingMessage.h"

namespace tavol {

LoggingMessage::LoggingMessage(int senderId, int receiverId, int priority, const char* tag, const char* text)
    : Message(senderId, receiverId, TYPE_LOGGING), m_priority(priority)
{
    m_tag.format("%s", tag != nullptr ? tag : "");
    m_text.format("%s", text != nullptr ? text : "");
}

LoggingMessage::~LoggingMessage() = default;

} // namespace tavol
