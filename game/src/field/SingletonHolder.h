#pragma once

#include "engine/base/RefPtr.h"

namespace jqv::field {

// The one instance of a reference-counted class for the whole process.
template <class T> class SingletonHolder {
public:
    SingletonHolder() = delete;

    // Null while empty.
    static T* get() { return s_pInstance.get(); }
    // Takes the reference that `new` made.
    static void adopt(T* pInstance) { s_pInstance = engine::RefPtr<T>::adopt(pInstance); }
    static void reset() { s_pInstance = nullptr; }

private:
    static inline engine::RefPtr<T> s_pInstance;
};

} // namespace jqv::field
