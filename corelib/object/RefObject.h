#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/memory/MemObject.h"

namespace tavol {

// An object that counts its references under its own recursive mutex and
// deletes itself when the last one goes.
class RefObject : public virtual MemObject {
public:
    RefObject() = default;
    virtual ~RefObject() = default;

    RefObject(const RefObject&) = delete;
    RefObject& operator=(const RefObject&) = delete;

    void addReference();
    // Deletes the object, after its mutex is released, when this was the last
    // reference. Returns true when it did.
    bool releaseReference();

    int getReferenceCount();

private:
    foundation::Mutex m_referenceMutex;
    int m_referenceCount = 0;
};

} // namespace tavol
