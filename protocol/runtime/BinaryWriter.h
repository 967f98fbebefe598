#pragma once

#include "corelib/buffer/Buffer.h"

#include <cstddef>
#include <cstdint>

namespace GmClProto::runtime {

// Appends bytes after a buffer's used bytes. Every write checks its room
// first, so a failure leaves what was written before it in the buffer.
class BinaryWriter {
public:
    explicit BinaryWriter(tavol::Buffer& buffer);

    void write(const void* bytes, std::size_t size);
    // Throws BufferRemainSizeTooShortException unless size bytes fit.
    void requireRoom(std::uint64_t size) const;

    unsigned int getWritten() const { return m_written; }

private:
    tavol::Buffer& m_buffer;
    unsigned int m_written = 0;
};

} // namespace GmClProto::runtime
