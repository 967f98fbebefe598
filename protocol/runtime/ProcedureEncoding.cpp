/*
 * Works out a buffer's final size for one procedure, refuses a size that 32 bits cannot hold, and
 * resizes once.
 */
#include "protocol/runtime/ProcedureEncoding.h"

#include "corelib/exception/Exceptions.h"

#include <cstdio>
#include <limits>
#include <sys/types.h>

namespace GmClProto::runtime {

void prepareProcedure(tavol::Buffer& buffer, std::uint64_t need)
{
    // The sum is 64 bits wide so that it cannot wrap before the test: 4294967290 used plus 10
    // gives 4294967300 and throws.
    const std::uint64_t size = buffer.getUsedSize() + need;
    if (size > std::numeric_limits<unsigned int>::max()) {
        throw tavol::BufferRemainSizeTooShortException();
    }
    const std::size_t capacity = buffer.getStorage().capacity();
    if (size > capacity) {
        std::printf("___ realloc send work buffer now capacity:%zd need:%zd bytes.\n",
                    static_cast<ssize_t>(capacity), static_cast<ssize_t>(size));
    }
    buffer.resize(static_cast<unsigned int>(size));
}

} // namespace GmClProto::runtime
