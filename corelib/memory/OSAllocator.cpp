/*
 * Passes requests straight to malloc and free, and accepts any block offered, which ends the
 * search in MemObject::free.
 */
#include "corelib/memory/OSAllocator.h"

#include <cstdlib>
#include <mutex>

namespace tavol {

OSAllocator::OSAllocator() = default;

OSAllocator::~OSAllocator()
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    m_blocks.clear();
}

void* OSAllocator::alloc(unsigned int size)
{
    // Failure comes back as null, not as an exception; MemObject's operator new and STLAllocator
    // turn it into std::bad_alloc.
    return std::malloc(size);
}

int OSAllocator::free(void* block)
{
    std::free(block);
    return 1;
}

void OSAllocator::dump(std::ostream& out)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    m_blocks.dump(out);
}

const char* OSAllocator::getName()
{
    return "OSAllocator";
}

int OSAllocator::getMaxSize()
{
    return -1;
}

int OSAllocator::getUsedSize()
{
    return static_cast<int>(m_usedSize);
}

int OSAllocator::getUnusedSize()
{
    return -1;
}

} // namespace tavol
