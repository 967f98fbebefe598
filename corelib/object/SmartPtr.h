#pragma once

#include "corelib/exception/Exceptions.h"

#include <cstddef>
#include <utility>

namespace tavol {

// The pointer over a RefObject subclass. It always holds the one reference it
// counts: dropping it clears the pointer, and assignment takes the new
// reference before it lets go of the old one.
template <class T> class SmartPtr {
public:
    SmartPtr() noexcept = default;
    SmartPtr(std::nullptr_t) noexcept {}
    SmartPtr(T* object) : m_pObject(object) { acquire(); }
    SmartPtr(const SmartPtr& other) : m_pObject(other.m_pObject) { acquire(); }
    SmartPtr(SmartPtr&& other) noexcept : m_pObject(other.m_pObject) { other.m_pObject = nullptr; }
    template <class U> SmartPtr(const SmartPtr<U>& other) : m_pObject(other.get()) { acquire(); }

    ~SmartPtr() { destroy(); }

    SmartPtr& operator=(const SmartPtr& other)
    {
        if (this != &other) {
            reset(other.m_pObject);
        }
        return *this;
    }
    SmartPtr& operator=(SmartPtr&& other) noexcept
    {
        if (this != &other) {
            T* previous = m_pObject;
            m_pObject = other.m_pObject;
            other.m_pObject = nullptr;
            if (previous != nullptr) {
                previous->releaseReference();
            }
        }
        return *this;
    }
    SmartPtr& operator=(T* object)
    {
        reset(object);
        return *this;
    }
    template <class U> SmartPtr& operator=(const SmartPtr<U>& other)
    {
        reset(other.get());
        return *this;
    }

    void destroy()
    {
        T* previous = m_pObject;
        m_pObject = nullptr;
        if (previous != nullptr) {
            previous->releaseReference();
        }
    }

    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }

    // The raw pointer, null included; never raises.
    T* get() const noexcept { return m_pObject; }

    bool isNull() const noexcept { return m_pObject == nullptr; }
    explicit operator bool() const noexcept { return m_pObject != nullptr; }

    template <class U> bool operator==(const SmartPtr<U>& other) const noexcept
    {
        return m_pObject == other.get();
    }
    template <class U> bool operator!=(const SmartPtr<U>& other) const noexcept
    {
        return m_pObject != other.get();
    }
    bool operator==(std::nullptr_t) const noexcept { return m_pObject == nullptr; }
    bool operator!=(std::nullptr_t) const noexcept { return m_pObject != nullptr; }

private:
    void acquire()
    {
        if (m_pObject != nullptr) {
            m_pObject->addReference();
        }
    }

    void reset(T* object)
    {
        if (object != nullptr) {
            object->addReference();
        }
        T* previous = m_pObject;
        m_pObject = object;
        if (previous != nullptr) {
            previous->releaseReference();
        }
    }

    T& checked() const
    {
        if (m_pObject == nullptr) {
            throw NullPointerException();
        }
        return *m_pObject;
    }

    T* m_pObject = nullptr;
};

// Narrows to a subclass: null when the object is of another class.
template <class U, class T> SmartPtr<U> dynamicCast(const SmartPtr<T>& pointer)
{
    return SmartPtr<U>(dynamic_cast<U*>(pointer.get()));
}

} // namespace tavol
