#pragma once

#include <cstddef>
#include <cstdint>

// SHA-1 and SHA-256 block transforms on the processor's SHA extensions, for the digests of
// large downloads. Callers check isAvailable() first; the portable transforms stay the
// reference and cover processors without them.
namespace sha_extensions {

bool isAvailable();

// Runs `blocks` 64-byte blocks through the state (five words for SHA-1, eight for SHA-256).
void sha1Blocks(std::uint32_t* state, const unsigned char* data, std::size_t blocks);
void sha256Blocks(std::uint32_t* state, const unsigned char* data, std::size_t blocks);

} // namespace sha_extensions
