#pragma once

#include "corelib/crypto/ICrypto.h"

#include <cstdint>

namespace tavol {

// The Blowfish block cipher in ECB, CBC or CFB (64-bit feedback) mode. The
// chaining block carries over from one call to the next and is shared by
// encryption and decryption; the caller pads to whole 8-byte blocks.
class Blowfish : public ICrypto {
public:
    enum MODE {
        MODE_ECB = 0,
        MODE_CBC = 1,
        MODE_CFB = 2,
    };

    struct Block {
        std::uint32_t left = 0;
        std::uint32_t right = 0;
    };

    static constexpr unsigned int BLOCK_SIZE = 8;
    static constexpr unsigned int MAX_KEY_LENGTH = 56;

    explicit Blowfish(MODE mode);

    // Keys longer than 56 bytes are cut to their first 56. Restarts the chain from iv.
    void initialize(const unsigned char* key, unsigned int length, const Block& iv);
    bool isInitialized() const { return m_initialized; }

    void encrypt(Block& block) const;
    void decrypt(Block& block) const;

    void encrypt(const unsigned char* in, unsigned char* out, unsigned int length) override;
    void decrypt(const unsigned char* in, unsigned char* out, unsigned int length) override;

private:
    void loadInitialValues();
    std::uint32_t feistel(std::uint32_t x) const;
    void expandKey(const unsigned char* key, unsigned int length);
    void checkBuffer(unsigned int length) const;

    Block m_initialVector;
    Block m_chain;
    std::uint32_t m_p[18];
    std::uint32_t m_s[4][256];
    MODE m_mode;
    bool m_initialized = false;
};

// Big-endian conversions between 8 bytes and a block.
Blowfish::Block bytesToBlock(const unsigned char* bytes);
void blockToBytes(const Blowfish::Block& block, unsigned char* bytes);
unsigned char extractLowOrderByte(std::uint32_t word);

} // namespace tavol
