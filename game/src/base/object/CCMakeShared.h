#pragma once

#include <memory>

namespace jqv {

// Shares an engine reference-counted object: it is retained at once and released when the last
// shared owner goes. A null object gives an empty pointer.
template <class T> std::shared_ptr<T> cc_make_shared(T* pObject)
{
    if (!pObject) {
        return {};
    }
    pObject->retain();
    return std::shared_ptr<T>(pObject, [](T* pHeld) { pHeld->release(); });
}

// Shares an object just made with `new`, taking over the reference it was born with instead of
// retaining it again. A null object gives an empty pointer.
template <class T> std::shared_ptr<T> cc_adopt_shared(T* pObject)
{
    if (!pObject) {
        return {};
    }
    return std::shared_ptr<T>(pObject, [](T* pHeld) { pHeld->release(); });
}

} // namespace jqv
