#pragma once

#include "chat/MessageID.h"

#include <cstdint>
#include <string>

namespace jqv::chat {

// A span asked of the chat web API; each end is a time when non-zero, else a message id.
class Range {
public:
    Range() = default;
    Range(std::uint64_t fromTime, std::uint64_t toTime) : m_fromTime(fromTime), m_toTime(toTime) {}
    Range(const MessageID& from, const MessageID& to) : m_from(from), m_to(to) {}
    Range(std::uint64_t fromTime, const MessageID& to) : m_to(to), m_fromTime(fromTime) {}
    Range(const MessageID& from, std::uint64_t toTime) : m_from(from), m_toTime(toTime) {}

    const MessageID& from() const { return m_from; }
    const MessageID& to() const { return m_to; }
    std::uint64_t fromTime() const { return m_fromTime; }
    std::uint64_t toTime() const { return m_toTime; }

    bool isValid() const { return m_fromTime != 0 || m_toTime != 0 || m_from.isValid() || m_to.isValid(); }
    // The "r" value of web questions: the two sides joined by " to ".
    std::string toString() const;

private:
    MessageID m_from;
    MessageID m_to;
    std::uint64_t m_fromTime = 0;
    std::uint64_t m_toTime = 0;
};

} // namespace jqv::chat
