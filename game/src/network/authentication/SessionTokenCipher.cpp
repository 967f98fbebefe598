/*
 * Turns a ciphered session token into plain bytes through zero-filled working buffers sized in
 * whole cipher blocks.
 */
#include "network/authentication/SessionTokenCipher.h"

#include "corelib/crypto/Blowfish.h"

#include <algorithm>

namespace jqv::authentication {

namespace {

constexpr std::size_t kMinimumBufferSize = 64;

} // namespace

std::string DecryptSessionToken(const std::vector<unsigned char>& cipher, const std::string& key)
{
    const std::size_t blockSize = tavol::Blowfish::BLOCK_SIZE;
    // Rounds up to whole blocks: with 8-byte blocks, 13 bytes become 16, which the minimum then
    // raises to 64, while 70 become 72.
    const std::size_t padded = (cipher.size() + blockSize - 1) / blockSize * blockSize;
    const std::size_t size = std::max(kMinimumBufferSize, padded);
    std::vector<unsigned char> input(size, 0);
    std::vector<unsigned char> output(size, 0);
    std::copy(cipher.begin(), cipher.end(), input.begin());
    tavol::Blowfish blowfish(tavol::Blowfish::MODE_ECB);
    blowfish.initialize(reinterpret_cast<const unsigned char*>(key.data()),
                        static_cast<unsigned int>(key.size()), tavol::Blowfish::Block{});
    blowfish.decrypt(input.data(), output.data(), static_cast<unsigned int>(size));
    // Cut back to the cipher's length, so the padding's output is dropped and zero bytes inside
    // the text survive.
    return std::string(output.begin(), output.begin() + static_cast<std::ptrdiff_t>(cipher.size()));
}

} // namespace jqv::authentication
