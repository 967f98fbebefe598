#include "chat/Group.h"

#include "protocol/login_social_field/destination_t.h"

#include <cctype>
#include <functional>
#include <limits>

namespace jqv::chat {

namespace {

std::uint64_t s_scratchPart = 0;

std::uint64_t joinWords(std::uint32_t upper, std::uint32_t lower)
{
    return (std::uint64_t{upper} << 32) | lower;
}

std::uint32_t upperWord(std::uint64_t value)
{
    return static_cast<std::uint32_t>(value >> 32);
}

std::uint32_t lowerWord(std::uint64_t value)
{
    return static_cast<std::uint32_t>(value);
}

} // namespace

Group::Group(std::initializer_list<std::uint64_t> parts)
{
    int index = 0;
    for (std::uint64_t part : parts) {
        if (index == kPartCount) {
            break;
        }
        m_parts[index++] = part;
    }
}

Group::Group(const std::string& text)
{
    std::size_t position = 0;
    bool usedUp = false;
    for (std::uint64_t& part : m_parts) {
        if (usedUp) {
            break;
        }
        const std::size_t dot = text.find('.', position);
        part = parseUnsigned(
            text.substr(position, dot == std::string::npos ? std::string::npos : dot - position));
        usedUp = dot == std::string::npos;
        position = dot + 1;
    }
}

Group::Group(const GmClProto::destination_t& destination)
{
    m_parts[0] = destination.category;
    m_parts[1] = joinWords(destination.channel.upper, destination.channel.lower);
    m_parts[2] = joinWords(destination.topic.upper, destination.topic.lower);
    m_parts[3] = joinWords(destination.auxiliary.upper, destination.auxiliary.lower);
}

GmClProto::destination_t Group::destination_t() const
{
    GmClProto::destination_t destination;
    destination.category = lowerWord(m_parts[0]);
    destination.channel.upper = upperWord(m_parts[1]);
    destination.channel.lower = lowerWord(m_parts[1]);
    destination.topic.upper = upperWord(m_parts[2]);
    destination.topic.lower = lowerWord(m_parts[2]);
    destination.auxiliary.upper = upperWord(m_parts[3]);
    destination.auxiliary.lower = lowerWord(m_parts[3]);
    return destination;
}

std::uint64_t Group::operator[](int index) const
{
    return index >= 0 && index < kPartCount ? m_parts[index] : 0;
}

std::uint64_t& Group::operator[](int index)
{
    if (index >= 0 && index < kPartCount) {
        return m_parts[index];
    }
    s_scratchPart = 0;
    return s_scratchPart;
}

bool Group::operator==(const Group& other) const
{
    for (int index = 0; index < kPartCount; ++index) {
        if (m_parts[index] != other.m_parts[index]) {
            return false;
        }
    }
    return true;
}

int Group::length() const
{
    int count = 0;
    while (count < kPartCount && m_parts[count] != kInvalidParam) {
        ++count;
    }
    return count;
}

Group Group::leadingParts() const
{
    Group leading;
    const int count = length();
    for (int index = 0; index < count; ++index) {
        leading.m_parts[index] = m_parts[index];
    }
    return leading;
}

bool Group::contains(const Group& other) const
{
    for (int index = 0; index < kPartCount; ++index) {
        const bool bothSet = m_parts[index] != kInvalidParam && other.m_parts[index] != kInvalidParam;
        if (bothSet && m_parts[index] != other.m_parts[index]) {
            return false;
        }
    }
    return true;
}

std::string Group::toString(Param last) const
{
    return toString(static_cast<int>(last));
}

std::string Group::toString(int last) const
{
    const int lastIndex = last < kPartCount - 1 ? last : kPartCount - 1;
    if (lastIndex < 0 || m_parts[0] == kInvalidParam) {
        return {};
    }
    std::string text = std::to_string(m_parts[0]);
    for (int index = 1; index <= lastIndex && m_parts[index] != kInvalidParam; ++index) {
        text += '.';
        text += std::to_string(m_parts[index]);
    }
    return text;
}

std::uint64_t Group::parseUnsigned(const std::string& text)
{
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::size_t position = 0;
    while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position])) != 0) {
        ++position;
    }
    bool negative = false;
    if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
        negative = text[position] == '-';
        ++position;
    }
    std::uint64_t value = 0;
    bool overflow = false;
    for (; position < text.size() && std::isdigit(static_cast<unsigned char>(text[position])) != 0;
         ++position) {
        const std::uint64_t digit = static_cast<std::uint64_t>(text[position] - '0');
        overflow = overflow || value > (kMax - digit) / 10;
        value = overflow ? kMax : value * 10 + digit;
    }
    if (overflow) {
        return kMax;
    }
    return negative ? 0 - value : value;
}

std::size_t GroupHash::operator()(const Group& group) const
{
    std::size_t seed = 0;
    for (int index = 0; index < Group::kPartCount; ++index) {
        seed ^= std::hash<std::uint64_t>{}(group[index]) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    }
    return seed;
}

} // namespace jqv::chat
