/*
 * Converts message ids from and to dotted text; an invalid id is written as the empty text.
 */
#include "chat/MessageID.h"

#include "chat/Group.h"

namespace jqv::chat {

MessageID::MessageID(const std::string& text) : m_first(0), m_second(0)
{
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        m_first = Group::parseUnsigned(text);
        return;
    }
    m_first = Group::parseUnsigned(text.substr(0, dot));
    // A further dot ends the second number: in "12.34.56" dot is 2 and next is 5, so 5 - 2 - 1 = 2
    // characters from index 3 give "34".
    const std::size_t next = text.find('.', dot + 1);
    m_second = Group::parseUnsigned(
        text.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1));
}

std::string MessageID::toString() const
{
    if (!isValid()) {
        return {};
    }
    return std::to_string(m_first) + "." + std::to_string(m_second);
}

} // namespace jqv::chat
