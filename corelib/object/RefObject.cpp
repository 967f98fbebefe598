#include "corelib/object/RefObject.h"

namespace tavol {

void RefObject::addReference()
{
    m_referenceCount.fetch_add(1, std::memory_order_relaxed);
}

bool RefObject::releaseReference()
{
    // Release orders this thread's writes before the count drops; the last
    // holder's acquire makes every other holder's writes visible to the delete.
    const bool last = m_referenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1;
    if (last) {
        delete this;
    }
    return last;
}

int RefObject::getReferenceCount()
{
    return m_referenceCount.load(std::memory_order_acquire);
}

} // namespace tavol
