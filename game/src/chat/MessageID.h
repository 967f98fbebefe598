#pragma once

#include <cstdint>
#include <string>

namespace jqv::chat {

// A message's identity and order: the posted time, then a number telling apart messages of one time.
class MessageID {
public:
    static constexpr std::uint64_t kInvalidValue = ~std::uint64_t{0};

    MessageID() = default;
    MessageID(std::uint64_t first, std::uint64_t second) : m_first(first), m_second(second) {}
    // The form first.second; text without a "." is the first value alone.
    explicit MessageID(const std::string& text);

    std::uint64_t first() const { return m_first; }
    std::uint64_t second() const { return m_second; }

    bool operator==(const MessageID& other) const
    {
        return m_first == other.m_first && m_second == other.m_second;
    }
    bool operator!=(const MessageID& other) const { return !(*this == other); }
    bool operator<(const MessageID& other) const
    {
        return m_first != other.m_first ? m_first < other.m_first : m_second < other.m_second;
    }
    bool operator>(const MessageID& other) const { return other < *this; }

    bool isValid() const { return m_first != kInvalidValue && m_second != kInvalidValue; }
    std::string toString() const;

private:
    std::uint64_t m_first = kInvalidValue;
    std::uint64_t m_second = kInvalidValue;
};

} // namespace jqv::chat
