/*
 * Copies bytes in behind the used part, then raises the used size to include them.
 */
#include "protocol/runtime/BinaryWriter.h"

#include "corelib/exception/Exceptions.h"

#include <cstring>

namespace GmClProto::runtime {

BinaryWriter::BinaryWriter(tavol::Buffer& buffer) : m_buffer(buffer)
{
}

void BinaryWriter::requireRoom(std::uint64_t size) const
{
    if (m_buffer.getRemainSize() < size) {
        throw tavol::BufferRemainSizeTooShortException();
    }
}

void BinaryWriter::write(const void* bytes, std::size_t size)
{
    requireRoom(size);
    const unsigned int used = m_buffer.getUsedSize();
    // An empty source may come with a null pointer, which memcpy does not accept even for zero
    // bytes.
    if (size > 0) {
        std::memcpy(m_buffer.getStorage().data() + used, bytes, size);
    }
    m_buffer.setUsedSize(used + static_cast<unsigned int>(size));
    m_written += static_cast<unsigned int>(size);
}

} // namespace GmClProto::runtime
