#pragma once

namespace tavol {

// Thrown by value; its message is the class name of the failure, which is the
// only detail a catcher gets.
class Exception {
public:
    explicit Exception(const char* message) : m_pMessage(message) {}

    const char* getMessage() const { return m_pMessage; }
    const char* what() const { return m_pMessage; }
    // Two further values; every throw leaves them 0.
    int getValue1() const { return m_nValue1; }
    int getValue2() const { return m_nValue2; }

private:
    const char* m_pMessage;
    int m_nValue1 = 0;
    int m_nValue2 = 0;
};

} // namespace tavol

// Declares a failure class whose message is its own name.
// NOLINTBEGIN(bugprone-macro-parentheses): a class name cannot be parenthesised.
#define TAVOL_DECLARE_EXCEPTION(Name)                                                                        \
    class Name : public ::tavol::Exception {                                                                 \
    public:                                                                                                  \
        Name() : ::tavol::Exception(#Name) {}                                                                \
    }
// NOLINTEND(bugprone-macro-parentheses)
