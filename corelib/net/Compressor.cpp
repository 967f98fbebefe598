/*
 * Rewrites a unit's payload in place of the caller's, adding or removing the flag byte and the
 * compression. Results that need a second storage are built in a scratch vector, one per
 * direction, which is then swapped with the payload's storage. The old storage becomes the scratch
 * for the next batch, so the instance carries state between calls.
 */
#include "corelib/net/Compressor.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/logging/LoggingService.h"
#include "corelib/net/IChannelOwner.h"
#include "corelib/net/Transporter.h"
#include "corelib/task/Engine.h"

#include <snappy.h>

#include <cstring>

namespace tavol {

TransactionData* Compressor::transferForward(TransactionData* unit)
{
    Buffer& payload = unit->getPayload();
    const unsigned int size = payload.getUsedSize();
    const unsigned char* batch = payload.getStorage().data();
    // A batch of 1024 bytes leaves as 1025 with flag 0; one of 1025 bytes is compressed. An empty
    // batch leaves as the flag byte alone.
    if (size <= COMPRESSION_THRESHOLD) {
        unsigned char* packed = prepare(m_forwardScratch, 1 + size);
        packed[0] = FLAG_PLAIN;
        if (size > 0) {
            std::memcpy(packed + 1, batch, size);
        }
        handOver(m_forwardScratch, payload, 1 + size);
    } else {
        // Snappy can make data that does not compress larger, so room is made for its worst case;
        // compressedSize then tells how much was used.
        unsigned char* packed = prepare(m_forwardScratch, 1 + snappy::MaxCompressedLength(size));
        packed[0] = FLAG_COMPRESSED;
        size_t compressedSize = 0;
        snappy::RawCompress(reinterpret_cast<const char*>(batch), size, reinterpret_cast<char*>(packed + 1),
                            &compressedSize);
        handOver(m_forwardScratch, payload, 1 + compressedSize);
    }
    return unit;
}

TransactionData* Compressor::transferBackward(TransactionData* unit)
{
    Buffer& payload = unit->getPayload();
    const unsigned int size = payload.getUsedSize();
    // Even an empty batch carries its flag byte, so a payload without one is invalid.
    if (size == 0) {
        throw BufferUsedSizeTooShortException();
    }
    unsigned char* bytes = payload.getStorage().data();
    if (bytes[0] == FLAG_PLAIN) {
        // Source and destination overlap, hence memmove. A lone flag byte moves nothing and leaves
        // an empty payload.
        std::memmove(bytes, bytes + 1, size - 1);
        payload.setUsedSize(size - 1);
        return unit;
    }
    const char* compressed = reinterpret_cast<const char*>(bytes + 1);
    size_t uncompressedSize = 0;
    if (!snappy::GetUncompressedLength(compressed, size - 1, &uncompressedSize)) {
        refuse("uncompress failed! [%d]\n");
    }
    // The length is only what the data claims, so it is checked before prepare grows the scratch
    // to it.
    if (uncompressedSize > uncompressedLimit()) {
        refuse("uncompressed size too long! [%d]\n");
    }
    unsigned char* batch = prepare(m_backwardScratch, uncompressedSize);
    if (!snappy::RawUncompress(compressed, size - 1, reinterpret_cast<char*>(batch))) {
        refuse("uncompress failed! [%d]\n");
    }
    // Reached only after a full uncompress, as refuse throws; a refused unit keeps its payload as
    // it came.
    handOver(m_backwardScratch, payload, uncompressedSize);
    return unit;
}

unsigned char* Compressor::prepare(tavol::vector<unsigned char>& scratch, std::size_t size)
{
    // Never shrinks, so the storage can be longer than the result and hold old bytes past its end;
    // only the used size marks where the result stops.
    if (scratch.size() < size) {
        scratch.resize(size);
    }
    return scratch.data();
}

void Compressor::handOver(tavol::vector<unsigned char>& scratch, Buffer& payload, std::size_t size)
{
    // Pointers taken from the payload's storage before this now point into the scratch, so the
    // batch must be read before the swap.
    payload.getStorage().swap(scratch);
    payload.setUsedSize(static_cast<unsigned int>(size));
}

unsigned int Compressor::uncompressedLimit() const
{
    auto* transporter = dynamic_cast<Transporter*>(getChannel());
    // In a channel that is not a Transporter the limit is 0, which refuses every compressed batch
    // that claims any content.
    return transporter != nullptr ? transporter->getReceiveBuffer().getCapacity() : 0;
}

// Does not return: it logs and throws. The format takes one %d, the owner's id, or INVALID_ID when
// the stage has no channel or the channel no owner.
void Compressor::refuse(const char* format) const
{
    const Channel* channel = getChannel();
    const int id = channel != nullptr && channel->getOwner() != nullptr
                       ? channel->getOwner()->getChannelOwnerId()
                       : Task::INVALID_ID;
    LoggingService::loggingEvent(Engine::TASK_ID_LOGGING_SERVICE, LoggingService::ERROR, "COMPRESSOR", format,
                                 id);
    throw BufferInvalidArgException();
}

} // namespace tavol
