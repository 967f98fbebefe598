#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Shared ownership of a reference-counted engine object: retains on taking a pointer, releases when
// it lets go.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_pObject(object) { retainObject(); }
    RefPtr(const RefPtr& other) : m_pObject(other.m_pObject) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : m_pObject(std::exchange(other.m_pObject, nullptr)) {}
    template <class U> RefPtr(const RefPtr<U>& other) : m_pObject(other.get()) { retainObject(); }
    ~RefPtr() { releaseObject(); }

    // Takes over the reference an object is born with (one made with `new` rather than `create`).
    static RefPtr adopt(T* pObject)
    {
        RefPtr adopted;
        adopted.m_pObject = pObject;
        return adopted;
    }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(m_pObject, other.m_pObject);
        return *this;
    }

    T* get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }

    void reset() { RefPtr().swap(*this); }
    // Hands the held reference to the caller, leaving this empty: for an object that releases
    // itself once its work is done.
    T* detach() { return std::exchange(m_pObject, nullptr); }
    void swap(RefPtr& other) noexcept { std::swap(m_pObject, other.m_pObject); }

private:
    void retainObject()
    {
        if (m_pObject) {
            m_pObject->retain();
        }
    }
    void releaseObject()
    {
        if (m_pObject) {
            m_pObject->release();
        }
    }

    T* m_pObject = nullptr;
};

template <class T, class U> bool operator==(const RefPtr<T>& a, const RefPtr<U>& b)
{
    return a.get() == b.get();
}
template <class T, class U> bool operator!=(const RefPtr<T>& a, const RefPtr<U>& b)
{
    return a.get() != b.get();
}
template <class T> bool operator==(const RefPtr<T>& a, std::nullptr_t)
{
    return a.get() == nullptr;
}
template <class T> bool operator!=(const RefPtr<T>& a, std::nullptr_t)
{
    return a.get() != nullptr;
}

} // namespace engine
