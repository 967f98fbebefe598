#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/WeakRefTable.h"

#include <cstddef>
#include <utility>

namespace engine {

// A handle on a reference-counted engine object that does not keep it alive: `lock` gives a strong
// holder while the object exists and null once it is gone. Listeners and callbacks that an object
// hands to longer-lived owners capture one, so that the object is released when its own owners let
// it go. Main thread only.
template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* pObject)
        : m_pObject(pObject), m_pPresence(pObject ? WeakRefTable::getInstance().presenceOf(pObject) : nullptr)
    {
    }

    // Null once the object is gone or while its destructor runs.
    RefPtr<T> lock() const
    {
        if (expired()) {
            return nullptr;
        }
        return RefPtr<T>(m_pObject);
    }

    bool expired() const
    {
        return !m_pPresence || !m_pPresence->load(std::memory_order_acquire) ||
               m_pObject->getReferenceCount() == 0;
    }

private:
    T* m_pObject = nullptr;
    WeakRefTable::Presence m_pPresence;
};

// A callback that runs `method` on the object while it exists and does nothing after it went.
template <class T, class Method> auto weakCallback(T* pObject, Method method)
{
    return [pWeak = WeakRef<T>(pObject), method](auto&&... arguments) {
        if (const RefPtr<T> pAlive = pWeak.lock()) {
            (pAlive.get()->*method)(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace engine
