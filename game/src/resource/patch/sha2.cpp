/*
 * Computes SHA-1, SHA-224, SHA-256, SHA-384 and SHA-512 digests of data that may arrive in pieces.
 * `Init` loads the starting state, `Update` counts the bits and transforms full blocks while
 * keeping the remainder in `m_block`, and `End` pads that remainder and writes the digest as bytes
 * and as hex. The first three types share a path with 64-byte blocks and 32-bit words, the other
 * two one with 128-byte blocks and 64-bit words. Faster processor instructions are chosen at run
 * time and give the same digests. Each new message starts with `Init`.
 */
#include "resource/patch/sha2.h"

#include "resource/patch/Sha256Rounds.h"
#include "resource/patch/ShaExtensions.h"

#include <cpuid.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr const char* kInvalidType = "Invalid SHA_TYPE type!";
constexpr const char* kUnfinished = "Unfinished execution!";

constexpr std::uint32_t kSha1Initial[5] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u, 0xc3d2e1f0u};

// SHA-224 is the SHA-256 transform run from these words, with the last state word left out of the
// digest.
constexpr std::uint32_t kSha224Initial[8] = {0xc1059ed8u, 0x367cd507u, 0x3070dd17u, 0xf70e5939u,
                                             0xffc00b31u, 0x68581511u, 0x64f98fa7u, 0xbefa4fa4u};

constexpr std::uint32_t kSha256Initial[8] = {0x6a09e667u, 0xbb67ae85u, 0x3c6ef372u, 0xa54ff53au,
                                             0x510e527fu, 0x9b05688cu, 0x1f83d9abu, 0x5be0cd19u};

constexpr std::uint64_t kSha384Initial[8] = {
    0xcbbb9d5dc1059ed8ull, 0x629a292a367cd507ull, 0x9159015a3070dd17ull, 0x152fecd8f70e5939ull,
    0x67332667ffc00b31ull, 0x8eb44a8768581511ull, 0xdb0c2e0d64f98fa7ull, 0x47b5481dbefa4fa4ull};

constexpr std::uint64_t kSha512Initial[8] = {
    0x6a09e667f3bcc908ull, 0xbb67ae8584caa73bull, 0x3c6ef372fe94f82bull, 0xa54ff53a5f1d36f1ull,
    0x510e527fade682d1ull, 0x9b05688c2b3e6c1full, 0x1f83d9abfb41bd6bull, 0x5be0cd19137e2179ull};

constexpr std::uint64_t kSha512Rounds[80] = {
    0x428a2f98d728ae22ull, 0x7137449123ef65cdull, 0xb5c0fbcfec4d3b2full, 0xe9b5dba58189dbbcull,
    0x3956c25bf348b538ull, 0x59f111f1b605d019ull, 0x923f82a4af194f9bull, 0xab1c5ed5da6d8118ull,
    0xd807aa98a3030242ull, 0x12835b0145706fbeull, 0x243185be4ee4b28cull, 0x550c7dc3d5ffb4e2ull,
    0x72be5d74f27b896full, 0x80deb1fe3b1696b1ull, 0x9bdc06a725c71235ull, 0xc19bf174cf692694ull,
    0xe49b69c19ef14ad2ull, 0xefbe4786384f25e3ull, 0x0fc19dc68b8cd5b5ull, 0x240ca1cc77ac9c65ull,
    0x2de92c6f592b0275ull, 0x4a7484aa6ea6e483ull, 0x5cb0a9dcbd41fbd4ull, 0x76f988da831153b5ull,
    0x983e5152ee66dfabull, 0xa831c66d2db43210ull, 0xb00327c898fb213full, 0xbf597fc7beef0ee4ull,
    0xc6e00bf33da88fc2ull, 0xd5a79147930aa725ull, 0x06ca6351e003826full, 0x142929670a0e6e70ull,
    0x27b70a8546d22ffcull, 0x2e1b21385c26c926ull, 0x4d2c6dfc5ac42aedull, 0x53380d139d95b3dfull,
    0x650a73548baf63deull, 0x766a0abb3c77b2a8ull, 0x81c2c92e47edaee6ull, 0x92722c851482353bull,
    0xa2bfe8a14cf10364ull, 0xa81a664bbc423001ull, 0xc24b8b70d0f89791ull, 0xc76c51a30654be30ull,
    0xd192e819d6ef5218ull, 0xd69906245565a910ull, 0xf40e35855771202aull, 0x106aa07032bbd1b8ull,
    0x19a4c116b8d2d0c8ull, 0x1e376c085141ab53ull, 0x2748774cdf8eeb99ull, 0x34b0bcb5e19b48a8ull,
    0x391c0cb3c5c95a63ull, 0x4ed8aa4ae3418acbull, 0x5b9cca4f7763e373ull, 0x682e6ff3d6b2b8a3ull,
    0x748f82ee5defb2fcull, 0x78a5636f43172f60ull, 0x84c87814a1f0ab72ull, 0x8cc702081a6439ecull,
    0x90befffa23631e28ull, 0xa4506cebde82bde9ull, 0xbef9a3f7b2c67915ull, 0xc67178f2e372532bull,
    0xca273eceea26619cull, 0xd186b8c721c0c207ull, 0xeada7dd6cde0eb1eull, 0xf57d4f7fee6ed178ull,
    0x06f067aa72176fbaull, 0x0a637dc5a2c898a6ull, 0x113f9804bef90daeull, 0x1b710b35131c471bull,
    0x28db77f523047d84ull, 0x32caab7b40c72493ull, 0x3c9ebe0a15c9bebcull, 0x431d67c49c100d4cull,
    0x4cc5d4becb3e42b6ull, 0x597f299cfc657e2aull, 0x5fcb6fab3ad6faecull, 0x6c44198c4a475817ull};

inline std::uint32_t rotl32(std::uint32_t value, int bits)
{
    // `bits` must be 1 to 31: with 0 the other shift would be by 32, which is undefined for a
    // 32-bit value. The two right rotations have the same limit at their own widths.
    return (value << bits) | (value >> (32 - bits));
}

inline std::uint32_t rotr32(std::uint32_t value, int bits)
{
    return (value >> bits) | (value << (32 - bits));
}

inline std::uint64_t rotr64(std::uint64_t value, int bits)
{
    return (value >> bits) | (value << (64 - bits));
}

inline std::uint32_t load32(const unsigned char* bytes)
{
    // Each byte is widened to unsigned first; as a plain `int`, a byte of 0x80 or more shifted by
    // 24 would run into the sign bit.
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
           (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
}

inline std::uint64_t load64(const unsigned char* bytes)
{
    std::uint64_t value = 0;
    // `memcpy` allows any address, since message data need not be aligned. The swap then assumes a
    // little-endian processor, as x86 is.
    std::memcpy(&value, bytes, sizeof(value));
    return __builtin_bswap64(value);
}

inline void store32(unsigned char* bytes, std::uint32_t value)
{
    bytes[0] = static_cast<unsigned char>(value >> 24);
    bytes[1] = static_cast<unsigned char>(value >> 16);
    bytes[2] = static_cast<unsigned char>(value >> 8);
    bytes[3] = static_cast<unsigned char>(value);
}

inline void store64(unsigned char* bytes, std::uint64_t value)
{
    // High half first, so 0x0102030405060708 is stored as the bytes 01 02 up to 08.
    store32(bytes, static_cast<std::uint32_t>(value >> 32));
    store32(bytes + 4, static_cast<std::uint32_t>(value));
}

bool isValidType(sha2::SHA_TYPE type)
{
    return type >= sha2::kSha1 && type <= sha2::kSha512;
}

bool hasWideWords(sha2::SHA_TYPE type)
{
    return type == sha2::kSha384 || type == sha2::kSha512;
}

// One SHA-512 block, built twice: with BMI2 the rotations take one instruction each and leave
// their source in place.
__attribute__((always_inline)) inline void sha512Block(std::uint64_t* state, const unsigned char* block)
{
    std::uint64_t w[80];
    for (int i = 0; i < 16; ++i) {
        w[i] = load64(block + i * 8);
    }
    // Each word depends only on earlier ones: word 16 uses words 14, 9, 1 and 0, all loaded above.
    for (int t = 16; t < 80; ++t) {
        const std::uint64_t s0 = rotr64(w[t - 15], 1) ^ rotr64(w[t - 15], 8) ^ (w[t - 15] >> 7);
        const std::uint64_t s1 = rotr64(w[t - 2], 19) ^ rotr64(w[t - 2], 61) ^ (w[t - 2] >> 6);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    // One round with the roles of the eight variables given; eight calls in turn rotate them
    // back to where they started, so nothing is moved between rounds.
    const auto round = [&w](int t, std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t& d,
                            std::uint64_t e, std::uint64_t f, std::uint64_t g, std::uint64_t& h) {
        const std::uint64_t sum1 = rotr64(e, 14) ^ rotr64(e, 18) ^ rotr64(e, 41);
        const std::uint64_t choose = (e & f) ^ (~e & g);
        const std::uint64_t temp1 = h + sum1 + choose + kSha512Rounds[t] + w[t];
        const std::uint64_t sum0 = rotr64(a, 28) ^ rotr64(a, 34) ^ rotr64(a, 39);
        const std::uint64_t majority = (a & b) ^ (a & c) ^ (b & c);
        // Only two variables change in a round. `d` becomes the next E and `h` the next A, which
        // is why the following call passes `h` first.
        d += temp1;
        h = temp1 + sum0 + majority;
    };
    std::uint64_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint64_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int t = 0; t < 80; t += 8) {
        round(t, a, b, c, d, e, f, g, h);
        round(t + 1, h, a, b, c, d, e, f, g);
        round(t + 2, g, h, a, b, c, d, e, f);
        round(t + 3, f, g, h, a, b, c, d, e);
        round(t + 4, e, f, g, h, a, b, c, d);
        round(t + 5, d, e, f, g, h, a, b, c);
        round(t + 6, c, d, e, f, g, h, a, b);
        round(t + 7, b, c, d, e, f, g, h, a);
    }
    // The working variables are added to the old state rather than replacing it; this chains each
    // block to those before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

// The shared body is forced inline so that it is compiled here with BMI2 enabled. Call this only
// when `hasBmi2` is true.
__attribute__((target("bmi2"))) void sha512BlockBmi2(std::uint64_t* state, const unsigned char* block)
{
    sha512Block(state, block);
}

void sha512BlockPlain(std::uint64_t* state, const unsigned char* block)
{
    sha512Block(state, block);
}

bool hasBmi2()
{
    // Queried once and remembered, because the answer is needed for every SHA-512 block.
    static const bool available = [] {
        unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
        return __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0 && (ebx & (1u << 8)) != 0;
    }();
    return available;
}

} // namespace

void sha2::Init(SHA_TYPE type)
{
    // Checked before anything is changed, so a bad type throws and leaves an earlier digest
    // readable.
    if (!isValidType(type)) {
        throw std::runtime_error(kInvalidType);
    }
    m_type = type;
    m_finished = false;
    m_hexHash.clear();
    std::memset(m_rawHash, 0, sizeof(m_rawHash));
    std::memset(&m_state, 0, sizeof(m_state));
    m_bitsLow = 0;
    m_bitsHigh = 0;
    m_blockFill = 0;
    switch (type) {
    case kSha1:
        std::memcpy(m_state.words32, kSha1Initial, sizeof(kSha1Initial));
        break;
    case kSha224:
        std::memcpy(m_state.words32, kSha224Initial, sizeof(kSha224Initial));
        break;
    case kSha256:
        std::memcpy(m_state.words32, kSha256Initial, sizeof(kSha256Initial));
        break;
    case kSha384:
        std::memcpy(m_state.words64, kSha384Initial, sizeof(kSha384Initial));
        break;
    default:
        std::memcpy(m_state.words64, kSha512Initial, sizeof(kSha512Initial));
        break;
    }
}

void sha2::Update(const unsigned char* data, unsigned int length)
{
    if (!isValidType(m_type)) {
        throw std::runtime_error(kInvalidType);
    }
    // With length 0 the pointer is never used, so it may be null.
    if (length == 0) {
        return;
    }
    addLength(length);
    if (hasWideWords(m_type)) {
        SHA64bit_Update(data, length);
    } else {
        SHA32bit_Update(data, length, m_type == kSha1);
    }
}

// Works without any `Update` as well, giving the digest of the empty message. The flag is set
// last, so the getters throw until the digest is stored.
void sha2::End()
{
    if (!isValidType(m_type)) {
        throw std::runtime_error(kInvalidType);
    }
    if (hasWideWords(m_type)) {
        SHA512_Internal_Last();
    } else {
        SHA256_Internal_Last(m_type == kSha1);
    }
    storeDigest();
    m_finished = true;
}

std::string sha2::GetHash(SHA_TYPE type, const unsigned char* data, unsigned int length)
{
    // Discards any message in progress on this object.
    Init(type);
    Update(data, length);
    End();
    return m_hexHash;
}

const char* sha2::HexHash() const
{
    requireFinished();
    // Points into `m_hexHash`, so it is good only until the next `Init` or `End` or the end of the
    // object. `StringHash` returns a copy instead.
    return m_hexHash.c_str();
}

std::string sha2::StringHash() const
{
    requireFinished();
    return m_hexHash;
}

const unsigned char* sha2::RawHash(int& length) const
{
    // If this throws, `length` is left as it was.
    requireFinished();
    length = digestBytes();
    return m_rawHash;
}

void sha2::addLength(unsigned int bytes)
{
    // Widened before the shift: 0x20000000 bytes are 2^32 bits, which would wrap to 0 in 32-bit
    // arithmetic.
    const std::uint64_t bits = std::uint64_t(bytes) << 3;
    m_bitsLow += bits;
    // An unsigned sum smaller than what was added has wrapped, so one is carried into the high
    // half of the 128-bit count.
    if (m_bitsLow < bits) {
        ++m_bitsHigh;
    }
}

void sha2::requireFinished() const
{
    if (!m_finished) {
        throw std::runtime_error(kUnfinished);
    }
}

int sha2::digestBytes() const
{
    switch (m_type) {
    case kSha1:
        return 20;
    case kSha224:
        return 28;
    case kSha256:
        return 32;
    case kSha384:
        return 48;
    case kSha512:
        return 64;
    default:
        return 0;
    }
}

void sha2::storeDigest()
{
    // The digest length does the truncation: SHA-224 stores 28 / 4 = 7 of its eight words, SHA-384
    // 48 / 8 = 6.
    const int bytes = digestBytes();
    if (hasWideWords(m_type)) {
        for (int word = 0; word < bytes / 8; ++word) {
            store64(m_rawHash + word * 8, m_state.words64[word]);
        }
    } else {
        for (int word = 0; word < bytes / 4; ++word) {
            store32(m_rawHash + word * 4, m_state.words32[word]);
        }
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    m_hexHash.resize(static_cast<std::size_t>(bytes) * 2);
    for (int i = 0; i < bytes; ++i) {
        // High nibble first, so the byte 0xaf becomes "af".
        m_hexHash[i * 2] = kDigits[m_rawHash[i] >> 4];
        m_hexHash[i * 2 + 1] = kDigits[m_rawHash[i] & 0x0f];
    }
}

void sha2::SHA32bit_Update(const unsigned char* data, unsigned int length, bool sha1)
{
    constexpr unsigned int kBlock = 64;
    const auto transform = [this, sha1](const unsigned char* block) {
        if (sha1) {
            SHA1_Internal_Transform(block);
        } else {
            SHA256_Internal_Transform(block);
        }
    };
    if (m_blockFill > 0) {
        // Tops up a partial block first. With 60 bytes held and 10 arriving, 4 complete the block
        // and 6 go on to the code below.
        const unsigned int taken = std::min(kBlock - m_blockFill, length);
        std::memcpy(m_block + m_blockFill, data, taken);
        m_blockFill += taken;
        data += taken;
        length -= taken;
        // Has to return here: the code at the end would otherwise set `m_blockFill` to the
        // remaining 0 and lose the bytes held so far.
        if (m_blockFill < kBlock) {
            return;
        }
        transform(m_block);
        m_blockFill = 0;
    }
    // For 200 bytes this is 3 blocks. The extensions take all 192 bytes in one call and leave 8,
    // so the loop below has nothing to do; without them that loop handles the blocks.
    const unsigned int blocks = length / kBlock;
    if (blocks > 0 && sha_extensions::isAvailable()) {
        if (sha1) {
            sha_extensions::sha1Blocks(m_state.words32, data, blocks);
        } else {
            sha_extensions::sha256Blocks(m_state.words32, data, blocks);
        }
        data += blocks * kBlock;
        length -= blocks * kBlock;
    }
    for (; length >= kBlock; data += kBlock, length -= kBlock) {
        transform(data);
    }
    // Fewer than 64 bytes are left and the buffer is empty at this point, so the rest goes to its
    // front.
    std::memcpy(m_block, data, length);
    m_blockFill = length;
}

void sha2::SHA64bit_Update(const unsigned char* data, unsigned int length)
{
    constexpr unsigned int kBlock = 128;
    // Follows the same steps as the 32-bit path, but blocks are always transformed one at a time.
    if (m_blockFill > 0) {
        const unsigned int taken = std::min(kBlock - m_blockFill, length);
        std::memcpy(m_block + m_blockFill, data, taken);
        m_blockFill += taken;
        data += taken;
        length -= taken;
        if (m_blockFill < kBlock) {
            return;
        }
        SHA512_Internal_Transform(m_block);
        m_blockFill = 0;
    }
    for (; length >= kBlock; data += kBlock, length -= kBlock) {
        SHA512_Internal_Transform(data);
    }
    std::memcpy(m_block, data, length);
    m_blockFill = length;
}

void sha2::SHA1_Internal_Transform(const unsigned char* block)
{
    // Single blocks come here from the buffer and the padding, and they use the extensions too
    // when present.
    if (sha_extensions::isAvailable()) {
        sha_extensions::sha1Blocks(m_state.words32, block, 1);
        return;
    }
    std::uint32_t w[16];
    for (int i = 0; i < 16; ++i) {
        w[i] = load32(block + i * 4);
    }
    // The schedule is kept as a ring of 16 words.
    const auto next = [&w](int t) {
        // Modulo 16, the offsets 13, 8, 2 and 0 mean t-3, t-8, t-14 and t-16. The new word
        // overwrites the oldest, so `next` must be called once for each t, in rising order.
        const std::uint32_t word =
            rotl32(w[(t + 13) & 15] ^ w[(t + 8) & 15] ^ w[(t + 2) & 15] ^ w[t & 15], 1);
        w[t & 15] = word;
        return word;
    };
    std::uint32_t* pState = m_state.words32;
    std::uint32_t a = pState[0], b = pState[1], c = pState[2], d = pState[3], e = pState[4];
    const auto round = [&](std::uint32_t f, std::uint32_t k, std::uint32_t word) {
        // Computed before the variables shift, because it needs the old `a` and `e`.
        const std::uint32_t temp = rotl32(a, 5) + f + e + k + word;
        e = d;
        d = c;
        c = rotl32(b, 30);
        b = a;
        a = temp;
    };
    // The first 16 rounds read the message words directly. The next four keep the same function
    // but need scheduled words, hence the separate loop.
    for (int t = 0; t < 16; ++t) {
        round((b & c) | (~b & d), 0x5a827999u, w[t]);
    }
    for (int t = 16; t < 20; ++t) {
        round((b & c) | (~b & d), 0x5a827999u, next(t));
    }
    for (int t = 20; t < 40; ++t) {
        round(b ^ c ^ d, 0x6ed9eba1u, next(t));
    }
    for (int t = 40; t < 60; ++t) {
        round((b & c) | (b & d) | (c & d), 0x8f1bbcdcu, next(t));
    }
    for (int t = 60; t < 80; ++t) {
        round(b ^ c ^ d, 0xca62c1d6u, next(t));
    }
    pState[0] += a;
    pState[1] += b;
    pState[2] += c;
    pState[3] += d;
    pState[4] += e;
}

void sha2::SHA256_Internal_Transform(const unsigned char* block)
{
    if (sha_extensions::isAvailable()) {
        sha_extensions::sha256Blocks(m_state.words32, block, 1);
        return;
    }
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        w[i] = load32(block + i * 4);
    }
    for (int t = 16; t < 64; ++t) {
        const std::uint32_t s0 = rotr32(w[t - 15], 7) ^ rotr32(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const std::uint32_t s1 = rotr32(w[t - 2], 17) ^ rotr32(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    std::uint32_t* pState = m_state.words32;
    // The eighth working variable, usually written h, is `k` here; the round constants come from
    // `sha256::kRounds`.
    std::uint32_t a = pState[0], b = pState[1], c = pState[2], d = pState[3], e = pState[4], f = pState[5],
                  g = pState[6], k = pState[7];
    for (int t = 0; t < 64; ++t) {
        const std::uint32_t sum1 = rotr32(e, 6) ^ rotr32(e, 11) ^ rotr32(e, 25);
        const std::uint32_t choose = (e & f) ^ (~e & g);
        const std::uint32_t temp1 = k + sum1 + choose + sha256::kRounds[t] + w[t];
        const std::uint32_t sum0 = rotr32(a, 2) ^ rotr32(a, 13) ^ rotr32(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t temp2 = sum0 + majority;
        // The shift runs from the last variable to the first so that each takes its neighbour's
        // old value. In the opposite order one value would spread through them all.
        k = g;
        g = f;
        f = e;
        e = d + temp1;
        d = c;
        c = b;
        b = a;
        a = temp1 + temp2;
    }
    pState[0] += a;
    pState[1] += b;
    pState[2] += c;
    pState[3] += d;
    pState[4] += e;
    pState[5] += f;
    pState[6] += g;
    pState[7] += k;
}

void sha2::SHA512_Internal_Transform(const unsigned char* block)
{
    if (hasBmi2()) {
        sha512BlockBmi2(m_state.words64, block);
    } else {
        sha512BlockPlain(m_state.words64, block);
    }
}

void sha2::SHA256_Internal_Last(bool sha1)
{
    constexpr unsigned int kBlock = 64;
    constexpr unsigned int kLengthBytes = 8;
    const auto transform = [this, sha1](const unsigned char* block) {
        if (sha1) {
            SHA1_Internal_Transform(block);
        } else {
            SHA256_Internal_Transform(block);
        }
    };
    // There is room for this byte because `Update` never leaves a full block behind: at most 63
    // bytes are held.
    m_block[m_blockFill++] = 0x80;
    // With 55 bytes held the marker makes 56 and the length still fits. With 56 it makes 57, so
    // this block is filled with zeros and transformed, and the length goes into another one.
    if (m_blockFill > kBlock - kLengthBytes) {
        std::memset(m_block + m_blockFill, 0, kBlock - m_blockFill);
        transform(m_block);
        m_blockFill = 0;
    }
    std::memset(m_block + m_blockFill, 0, kBlock - kLengthBytes - m_blockFill);
    // The length field of this block size has eight bytes, so only the low half of the bit count
    // is written.
    store64(m_block + kBlock - kLengthBytes, m_bitsLow);
    transform(m_block);
    m_blockFill = 0;
}

void sha2::SHA512_Internal_Last()
{
    constexpr unsigned int kBlock = 128;
    constexpr unsigned int kLengthBytes = 16;
    m_block[m_blockFill++] = 0x80;
    // The limit is 112 here: 111 held bytes still finish in one block, while 112 need a second.
    if (m_blockFill > kBlock - kLengthBytes) {
        std::memset(m_block + m_blockFill, 0, kBlock - m_blockFill);
        SHA512_Internal_Transform(m_block);
        m_blockFill = 0;
    }
    std::memset(m_block + m_blockFill, 0, kBlock - kLengthBytes - m_blockFill);
    // The 16-byte length is big-endian, so the high half goes in front of the low half.
    store64(m_block + kBlock - kLengthBytes, m_bitsHigh);
    store64(m_block + kBlock - 8, m_bitsLow);
    SHA512_Internal_Transform(m_block);
    m_blockFill = 0;
}
