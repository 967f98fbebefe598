#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace tavol {
namespace foundation {

// A fixed-capacity text of N characters, the terminating zero included. A text
// that does not fit is cut; the stored length never exceeds N - 1. Nothing
// derives from it: it has no virtual destructor.
template <unsigned int N> class String final {
public:
    static_assert(N > 0, "a String holds at least its terminator");

    String() { m_text[0] = '\0'; }
    String(const String& other) { copyFrom(other); }
    String& operator=(const String& other)
    {
        if (this != &other) {
            copyFrom(other);
        }
        return *this;
    }

    // Both return the formatter's result: the length the whole text would have.
    virtual int format(const char* fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list arguments;
        va_start(arguments, fmt);
        const int result = vformat(fmt, arguments);
        va_end(arguments);
        return result;
    }

    virtual int append(const char* fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list arguments;
        va_start(arguments, fmt);
        const int result = vappend(fmt, arguments);
        va_end(arguments);
        return result;
    }

    virtual bool compare(const char* other) const
    {
        return other != nullptr && std::strcmp(m_text, other) == 0;
    }
    virtual char* data() { return m_text; }
    virtual char* front() { return m_text; }
    virtual char* back() { return m_length > 0 ? m_text + m_length - 1 : m_text; }
    virtual int length() const { return m_length; }
    virtual unsigned int size() const { return N; }
    virtual bool isEmpty() const { return m_length == 0; }

    const char* c_str() const { return m_text; }

    int vformat(const char* fmt, va_list arguments)
    {
        m_length = 0;
        m_text[0] = '\0';
        return vappend(fmt, arguments);
    }

    int vappend(const char* fmt, va_list arguments)
    {
        const unsigned int room = N - static_cast<unsigned int>(m_length);
        const int result = std::vsnprintf(m_text + m_length, room, fmt, arguments);
        m_text[N - 1] = '\0';
        m_length = static_cast<int>(std::strlen(m_text));
        return result;
    }

private:
    void copyFrom(const String& other)
    {
        std::memcpy(m_text, other.m_text, static_cast<unsigned int>(other.m_length) + 1);
        m_length = other.m_length;
    }

    char m_text[N];
    int m_length = 0;
};

} // namespace foundation
} // namespace tavol
