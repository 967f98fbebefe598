#pragma once

#include "engine/base/Ref.h"

#include <type_traits>
#include <utility>

namespace jqv {

// An engine reference-counted box of one value, the data object of handlers and events; a
// receiver casts the object back with dynamic_cast and reads the value.
template <class T> class CCCapsule : public engine::Ref {
public:
    // Autoreleased.
    static CCCapsule* create(const T& value) { return engine::finishCreate(new CCCapsule(value), true); }

    const T& getValue() const { return m_value; }
    T& getValue() { return m_value; }

private:
    explicit CCCapsule(const T& value) : m_value(value) {}

    T m_value;
};

// An autoreleased capsule with the type taken from the argument.
template <class T> CCCapsule<std::decay_t<T>>* cc_make_capsule(T&& value)
{
    return CCCapsule<std::decay_t<T>>::create(std::forward<T>(value));
}

} // namespace jqv
