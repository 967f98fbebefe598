#pragma once

namespace tavol {

// Hands out increasing ids; the first is 101.
template <class T> class IdGenerator {
public:
    virtual T get() { return ++m_counter; }

    T getInvalidValue() const { return m_invalid; }

private:
    T m_invalid = static_cast<T>(-1);
    T m_counter = static_cast<T>(100);
};

} // namespace tavol
