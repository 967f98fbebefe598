#pragma once

#include "corelib/memory/MemObject.h"

#include <atomic>

namespace tavol {

// An object that counts its references and deletes itself when the last one
// goes. The count is atomic, so references may be added and dropped from any
// thread without a lock of the object's own.
//
// Most counted classes live on the heap only and are held through SmartPtr:
// Task and every task (Connection, Listener, the services), Message and its
// kinds, Timer and the delegates' callables. Their destructors are protected,
// so only the last reference deletes them. Resource and its family (Buffer,
// File, XML, PropertyList, Config and the game's resources) are value types
// as well: a Buffer or a Config is often a plain member or a local, so they
// keep public destructors. One made by value is never handed to a SmartPtr.
class RefObject : public virtual MemObject {
public:
    RefObject() = default;

    RefObject(const RefObject&) = delete;
    RefObject& operator=(const RefObject&) = delete;

    void addReference();
    // Deletes the object when this was the last reference. Returns true when it did.
    bool releaseReference();

    int getReferenceCount();

protected:
    virtual ~RefObject() = default;

private:
    std::atomic<int> m_referenceCount{0};
};

} // namespace tavol
