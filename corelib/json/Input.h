#pragma once

#include "corelib/json/JSON.h"

namespace tavol {

// The reader's cursor: one character at a time with a single put-back, and the
// line number for error texts.
template <class Iterator> class JSON::Input {
public:
    static const int kEnd = -1;

    Input(Iterator begin, Iterator end) : m_position(begin), m_end(end) {}

    int getc()
    {
        if (m_putBack) {
            m_putBack = false;
            return m_last;
        }
        if (m_position == m_end) {
            m_last = kEnd;
            return kEnd;
        }
        if (m_last == '\n') {
            ++m_line;
        }
        m_last = static_cast<unsigned char>(*m_position++);
        return m_last;
    }

    void ungetc()
    {
        if (m_last != kEnd) {
            m_putBack = true;
        }
    }

    void skipWhitespace()
    {
        int c;
        do {
            c = getc();
        } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
        ungetc();
    }

    bool expect(int expected)
    {
        skipWhitespace();
        if (getc() == expected) {
            return true;
        }
        ungetc();
        return false;
    }

    bool match(const char* rest)
    {
        for (; *rest != '\0'; ++rest) {
            if (getc() != static_cast<unsigned char>(*rest)) {
                ungetc();
                return false;
            }
        }
        return true;
    }

    // Takes the longest run of bytes for which accept holds, as getc would
    // one by one; the first byte that fails it stays unread. Returns where the
    // run starts. Takes nothing while a character is put back.
    template <class Predicate> Iterator takeRun(Predicate accept)
    {
        const Iterator start = m_position;
        if (m_putBack) {
            return start;
        }
        while (m_position != m_end && accept(static_cast<unsigned char>(*m_position))) {
            if (m_last == '\n') {
                ++m_line;
            }
            m_last = static_cast<unsigned char>(*m_position++);
        }
        return start;
    }

    Iterator position() const { return m_position; }
    int line() const { return m_line; }

private:
    Iterator m_position;
    Iterator m_end;
    int m_last = 0;
    bool m_putBack = false;
    int m_line = 1;
};

} // namespace tavol
