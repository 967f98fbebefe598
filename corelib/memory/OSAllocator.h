#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/memory/AVLTree.h"
#include "corelib/memory/IAllocator.h"

namespace tavol {

// The process heap.
class OSAllocator : public IAllocator {
public:
    OSAllocator();
    ~OSAllocator() override;

    void* alloc(unsigned int size) override;
    // Takes every block.
    int free(void* block) override;
    void dump(std::ostream& out) override;
    const char* getName() override;
    int getMaxSize() override;
    int getUsedSize() override;
    int getUnusedSize() override;

private:
    // Guards m_blocks and m_usedSize.
    foundation::Mutex m_mutex;
    AVLTree<void*, unsigned int, 10u> m_blocks;
    unsigned int m_usedSize = 0;
};

// The one process-wide heap allocator, built before any other core object.
OSAllocator* getOSAllocator();

} // namespace tavol
