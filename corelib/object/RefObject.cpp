#include "corelib/object/RefObject.h"

namespace tavol {

void RefObject::addReference()
{
    m_referenceMutex.lock();
    ++m_referenceCount;
    m_referenceMutex.unlock();
}

bool RefObject::releaseReference()
{
    m_referenceMutex.lock();
    const bool last = m_referenceCount == 1;
    --m_referenceCount;
    m_referenceMutex.unlock();
    if (last) {
        delete this;
    }
    return last;
}

int RefObject::getReferenceCount()
{
    m_referenceMutex.lock();
    const int count = m_referenceCount;
    m_referenceMutex.unlock();
    return count;
}

} // namespace tavol
