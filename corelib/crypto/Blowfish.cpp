#include "corelib/crypto/Blowfish.h"

#include "corelib/crypto/BlowfishInitialValues.h"
#include "corelib/exception/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tavol {

namespace {

const int kRounds = 16;

Blowfish::Block xorBlocks(const Blowfish::Block& a, const Blowfish::Block& b)
{
    Blowfish::Block result;
    result.left = a.left ^ b.left;
    result.right = a.right ^ b.right;
    return result;
}

} // namespace

Blowfish::Block bytesToBlock(const unsigned char* bytes)
{
    Blowfish::Block block;
    block.left = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
                 (std::uint32_t(bytes[2]) << 8) | std::uint32_t(bytes[3]);
    block.right = (std::uint32_t(bytes[4]) << 24) | (std::uint32_t(bytes[5]) << 16) |
                  (std::uint32_t(bytes[6]) << 8) | std::uint32_t(bytes[7]);
    return block;
}

unsigned char extractLowOrderByte(std::uint32_t word)
{
    return static_cast<unsigned char>(word & 0xFFu);
}

void blockToBytes(const Blowfish::Block& block, unsigned char* bytes)
{
    for (int i = 0; i < 4; ++i) {
        bytes[i] = extractLowOrderByte(block.left >> (24 - 8 * i));
        bytes[4 + i] = extractLowOrderByte(block.right >> (24 - 8 * i));
    }
}

Blowfish::Blowfish(MODE mode) : m_mode(mode)
{
    loadInitialValues();
}

void Blowfish::loadInitialValues()
{
    std::memcpy(m_p, kBlowfishInitialP, sizeof(m_p));
    std::memcpy(m_s, kBlowfishInitialS, sizeof(m_s));
}

void Blowfish::initialize(const unsigned char* key, unsigned int length, const Block& iv)
{
    m_initialVector = iv;
    m_chain = iv;
    if (length == 0) {
        throw BlowfishIncorrectKeyLengthException();
    }
    expandKey(key, std::min(length, MAX_KEY_LENGTH));
    m_initialized = true;
}

void Blowfish::expandKey(const unsigned char* key, unsigned int length)
{
    loadInitialValues();
    unsigned int position = 0;
    for (std::uint32_t& word : m_p) {
        std::uint32_t keyWord = 0;
        for (int i = 0; i < 4; ++i) {
            keyWord = (keyWord << 8) | key[position];
            position = (position + 1) % length;
        }
        word ^= keyWord;
    }
    Block block;
    for (int i = 0; i < 18; i += 2) {
        encrypt(block);
        m_p[i] = block.left;
        m_p[i + 1] = block.right;
    }
    for (auto& box : m_s) {
        for (int i = 0; i < 256; i += 2) {
            encrypt(block);
            box[i] = block.left;
            box[i + 1] = block.right;
        }
    }
}

std::uint32_t Blowfish::feistel(std::uint32_t x) const
{
    return ((m_s[0][x >> 24] + m_s[1][(x >> 16) & 0xFFu]) ^ m_s[2][(x >> 8) & 0xFFu]) + m_s[3][x & 0xFFu];
}

void Blowfish::encrypt(Block& block) const
{
    std::uint32_t left = block.left;
    std::uint32_t right = block.right;
    for (int round = 0; round < kRounds; ++round) {
        left ^= m_p[round];
        right ^= feistel(left);
        std::swap(left, right);
    }
    std::swap(left, right);
    right ^= m_p[kRounds];
    left ^= m_p[kRounds + 1];
    block.left = left;
    block.right = right;
}

void Blowfish::decrypt(Block& block) const
{
    std::uint32_t left = block.left;
    std::uint32_t right = block.right;
    for (int round = kRounds + 1; round > 1; --round) {
        left ^= m_p[round];
        right ^= feistel(left);
        std::swap(left, right);
    }
    std::swap(left, right);
    right ^= m_p[1];
    left ^= m_p[0];
    block.left = left;
    block.right = right;
}

void Blowfish::checkBuffer(unsigned int length) const
{
    if (!m_initialized) {
        throw BlowfishHasNotBeenInitializedException();
    }
    if (length == 0 || length % BLOCK_SIZE != 0) {
        throw BlowfishIncorrectBufferLengthException();
    }
}

void Blowfish::encrypt(const unsigned char* in, unsigned char* out, unsigned int length)
{
    checkBuffer(length);
    for (unsigned int offset = 0; offset < length; offset += BLOCK_SIZE) {
        Block block = bytesToBlock(in + offset);
        switch (m_mode) {
        case MODE_CBC:
            block = xorBlocks(block, m_chain);
            encrypt(block);
            m_chain = block;
            break;
        case MODE_CFB: {
            Block stream = m_chain;
            encrypt(stream);
            block = xorBlocks(block, stream);
            m_chain = block;
            break;
        }
        default:
            encrypt(block);
            break;
        }
        blockToBytes(block, out + offset);
    }
}

void Blowfish::decrypt(const unsigned char* in, unsigned char* out, unsigned int length)
{
    checkBuffer(length);
    for (unsigned int offset = 0; offset < length; offset += BLOCK_SIZE) {
        const Block cipher = bytesToBlock(in + offset);
        Block block = cipher;
        switch (m_mode) {
        case MODE_CBC:
            decrypt(block);
            block = xorBlocks(block, m_chain);
            m_chain = cipher;
            break;
        case MODE_CFB: {
            Block stream = m_chain;
            encrypt(stream);
            block = xorBlocks(cipher, stream);
            m_chain = cipher;
            break;
        }
        default:
            decrypt(block);
            break;
        }
        blockToBytes(block, out + offset);
    }
}

} // namespace tavol
