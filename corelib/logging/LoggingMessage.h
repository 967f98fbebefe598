#pragma once

#include "corelib/foundation/String.h"
#include "corelib/message/Message.h"

namespace tavol {

// A log line posted to the logging service, written when the service handles it.
class LoggingMessage : public Message {
public:
    LoggingMessage(int senderId, int receiverId, int priority, const char* tag, const char* text);

    int getPriority() const { return m_priority; }
    const foundation::String<64u>& getTag() const { return m_tag; }
    const foundation::String<512u>& getText() const { return m_text; }

protected:
    ~LoggingMessage() override;

private:
    int m_priority;
    foundation::String<64u> m_tag;
    foundation::String<512u> m_text;
};

} // namespace tavol
