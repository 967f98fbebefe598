#pragma once

#include "corelib/memory/Containers.h"
#include "corelib/memory/MemObject.h"

#include "corelib/net/ICheckpoint.h"
#include <cstddef>

namespace tavol {

class Buffer;

// Prefixes a batch with a flag byte: 0 and the batch as it is when it holds at most 1024 bytes,
// 1 and its snappy raw compression when it is larger. Backward any non-zero flag means
// compressed; snappy data that does not validate, or would uncompress beyond the receive
// buffer's size, is refused before anything is allocated for it.
class Compressor : public ICheckpoint, public MemObject {
public:
    static constexpr unsigned int COMPRESSION_THRESHOLD = 1024;
    static constexpr unsigned char FLAG_PLAIN = 0;
    static constexpr unsigned char FLAG_COMPRESSED = 1;

    TransactionData* transferForward(TransactionData* unit) override;
    TransactionData* transferBackward(TransactionData* unit) override;

private:
    unsigned int uncompressedLimit() const;
    void refuse(const char* format) const;
    // Room for the next result; grows to fit and is swapped with the unit's payload, so a
    // stream of batches reuses two storages instead of allocating one per batch.
    static unsigned char* prepare(tavol::vector<unsigned char>& scratch, std::size_t size);
    void handOver(tavol::vector<unsigned char>& scratch, Buffer& payload, std::size_t size);

    tavol::vector<unsigned char> m_forwardScratch;
    tavol::vector<unsigned char> m_backwardScratch;
};

} // namespace tavol
