/*
 * Turns buffers and numbers into plain byte vectors and back, so that a test can compare or supply
 * exact bytes.
 */
#pragma once

#include "corelib/buffer/Buffer.h"

#include <algorithm>
#include <vector>

namespace GmClProto::testing {

using Bytes = std::vector<unsigned char>;

inline Bytes usedBytes(const tavol::Buffer& buffer)
{
    const auto& storage = buffer.getStorage();
    return Bytes(storage.begin(), storage.begin() + buffer.getUsedSize());
}

// Loads bytes as the used part of a buffer with exactly their capacity.
inline void load(tavol::Buffer& buffer, const Bytes& bytes)
{
    // The copy below writes through an iterator and cannot grow the storage, so the resize has to
    // come first.
    buffer.resize(static_cast<unsigned int>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer.getStorage().begin());
    buffer.setUsedSize(static_cast<unsigned int>(bytes.size()));
}

inline Bytes word(unsigned int value)
{
    // Low byte first on any host: 0x01020304 gives 04 03 02 01.
    return {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
            static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
}

inline Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace GmClProto::testing
