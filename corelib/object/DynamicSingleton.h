#pragma once

#include "corelib/exception/Exceptions.h"

namespace tavol {

// The owner creates the instance and stores it in m_pPtr.
template <class T> class DynamicSingleton {
public:
    // The stored instance; NullPointerException while there is none.
    static T& getInstance()
    {
        if (m_pPtr == nullptr) {
            throw NullPointerException();
        }
        return *m_pPtr;
    }

    static T* m_pPtr;
};

template <class T> T* DynamicSingleton<T>::m_pPtr = nullptr;

} // namespace tavol
