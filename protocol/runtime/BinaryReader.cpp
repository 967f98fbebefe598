/*
 * Walks through the used bytes by offset and leaves the buffer unchanged until commit.
 */
#include "protocol/runtime/BinaryReader.h"

#include "corelib/exception/Exceptions.h"

#include <cstring>

namespace GmClProto::runtime {

BinaryReader::BinaryReader(tavol::Buffer& buffer)
    : m_buffer(buffer), m_pData(buffer.getStorage().data()), m_used(buffer.getUsedSize())
{
}

// The pointer aims into the buffer's own storage, so its bytes must be copied before commit
// removes them.
const unsigned char* BinaryReader::take(std::size_t size)
{
    if (getRemaining() < size) {
        throw tavol::BufferUsedSizeTooShortException();
    }
    const unsigned char* bytes = m_pData + m_offset;
    m_offset += size;
    return bytes;
}

void BinaryReader::read(void* bytes, std::size_t size)
{
    const unsigned char* source = take(size);
    if (size > 0) {
        std::memcpy(bytes, source, size);
    }
}

unsigned int BinaryReader::commit()
{
    const auto consumed = static_cast<unsigned int>(m_offset);
    if (consumed > 0) {
        m_buffer.removeFront(consumed);
    }
    // Removal changes the contents, so pointer, size and offset start afresh and reading can go
    // on.
    m_pData = m_buffer.getStorage().data();
    m_used = m_buffer.getUsedSize();
    m_offset = 0;
    return consumed;
}

} // namespace GmClProto::runtime
