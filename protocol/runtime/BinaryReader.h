#pragma once

#include "corelib/buffer/Buffer.h"

#include <cstddef>

namespace GmClProto::runtime {

// Reads from the front of a buffer by offset and removes what it consumed
// once, in commit, instead of moving the rest down after every value.
class BinaryReader {
public:
    explicit BinaryReader(tavol::Buffer& buffer);

    // Throws BufferUsedSizeTooShortException unless size bytes remain.
    void read(void* bytes, std::size_t size);
    const unsigned char* take(std::size_t size);
    std::size_t getRemaining() const { return m_used - m_offset; }

    // Removes the consumed bytes from the buffer and returns their count.
    unsigned int commit();

private:
    tavol::Buffer& m_buffer;
    const unsigned char* m_pData;
    std::size_t m_used;
    std::size_t m_offset = 0;
};

} // namespace GmClProto::runtime
