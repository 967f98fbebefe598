#include "corelib/tests/support/SharedLogBuffer.h"

namespace tavol {
namespace testing {

std::string SharedLogBuffer::text() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_text;
}

bool SharedLogBuffer::contains(const std::string& part) const
{
    return text().find(part) != std::string::npos;
}

int SharedLogBuffer::count(const std::string& part) const
{
    const std::string all = text();
    int found = 0;
    for (size_t at = all.find(part); at != std::string::npos; at = all.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

void SharedLogBuffer::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_text.clear();
}

int SharedLogBuffer::overflow(int character)
{
    if (character != traits_type::eof()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_text.push_back(static_cast<char>(character));
    }
    return character;
}

std::streamsize SharedLogBuffer::xsputn(const char* bytes, std::streamsize count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_text.append(bytes, static_cast<size_t>(count));
    return count;
}

} // namespace testing
} // namespace tavol
