/*
 * Carries one SHA-1 or SHA-2 computation from Init through Update to End, after which the digest
 * can be read as raw bytes or as text. Between calls the state is the chaining words, the message
 * length in bits and a partly filled block, so one object serves one message at a time.
 */
#pragma once

#include <cstdint>
#include <string>

// The secure hash algorithms of FIPS 180-4, computed incrementally over data given in pieces.
// Misuse of the calling order throws std::runtime_error; nothing else does.
class sha2 {
public:
    enum SHA_TYPE {
        kShaNone = 0,
        kSha1 = 1,
        kSha224 = 2,
        kSha256 = 3,
        kSha384 = 4,
        kSha512 = 5,
    };

    // The longest digest, that of SHA-512; the shorter ones fill only the front of the buffer.
    static constexpr int kMaxDigestBytes = 64;

    void Init(SHA_TYPE type);
    void Update(const unsigned char* data, unsigned int length);
    void End();

    std::string GetHash(SHA_TYPE type, const unsigned char* data, unsigned int length);

    const char* HexHash() const;
    std::string StringHash() const;
    const unsigned char* RawHash(int& length) const;

private:
    // SHA-384 and SHA-512 work on 128-byte blocks; the other algorithms use 64.
    static constexpr int kMaxBlockBytes = 128;

    void SHA32bit_Update(const unsigned char* data, unsigned int length, bool sha1);
    void SHA64bit_Update(const unsigned char* data, unsigned int length);
    void SHA1_Internal_Transform(const unsigned char* block);
    void SHA256_Internal_Transform(const unsigned char* block);
    void SHA512_Internal_Transform(const unsigned char* block);
    void SHA256_Internal_Last(bool sha1);
    void SHA512_Internal_Last();

    void addLength(unsigned int bytes);
    void requireFinished() const;
    int digestBytes() const;
    void storeDigest();

    SHA_TYPE m_type = kShaNone;
    bool m_finished = false;
    std::string m_hexHash;
    unsigned char m_rawHash[kMaxDigestBytes] = {};
    union {
        // SHA-1, SHA-224 and SHA-256 chain 32-bit words, SHA-384 and SHA-512 64-bit ones; a
        // computation uses one view only.
        std::uint32_t words32[8];
        std::uint64_t words64[8];
    } m_state = {};
    // The message length in bits, a 128-bit counter.
    std::uint64_t m_bitsLow = 0;
    std::uint64_t m_bitsHigh = 0;
    unsigned char m_block[kMaxBlockBytes] = {};
    unsigned int m_blockFill = 0;
};
