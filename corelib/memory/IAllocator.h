#pragma once

#include <ostream>

namespace tavol {

class IAllocator {
public:
    virtual ~IAllocator() = default;

    virtual void* alloc(unsigned int size) = 0;
    // Non-zero when this allocator owned the block and released it.
    virtual int free(void* block) = 0;
    virtual void dump(std::ostream& out) = 0;
    virtual const char* getName() = 0;
    virtual int getMaxSize() = 0;
    virtual int getUsedSize() = 0;
    virtual int getUnusedSize() = 0;
};

} // namespace tavol
