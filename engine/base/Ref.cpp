/*
 * Keeps an atomic reference count whose last release deletes the object on the releasing thread;
 * the destructor then has the weak reference table mark it gone.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/WeakRefTable.h"

#include <cassert>

namespace engine {

Ref::~Ref()
{
    WeakRefTable::getInstance().objectGone(this);
}

void Ref::retain()
{
    m_referenceCount.fetch_add(1, std::memory_order_relaxed);
}

void Ref::release()
{
    // Yields the count before the decrement, so 1 means this call dropped the last reference.
    const unsigned previous = m_referenceCount.fetch_sub(1, std::memory_order_acq_rel);
    assert(previous > 0 && "release of an object without references");
    if (previous == 1) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

unsigned Ref::getReferenceCount() const
{
    return m_referenceCount.load(std::memory_order_relaxed);
}

} // namespace engine
