/*
 * Runs whole 64-byte blocks through SHA-1 and SHA-256 with the x86 SHA instructions, leaving
 * padding and length counting to the caller. Each block function rearranges the state words into
 * the lane order the instructions expect, loops over the blocks with a ring of four message
 * vectors, and restores the order at the end. The state stays in registers between blocks, so one
 * call with many blocks loads and stores it once. Zero blocks leave it unchanged.
 */
#include "resource/patch/ShaExtensions.h"

#include "resource/patch/Sha256Rounds.h"

#include <cpuid.h>
#include <immintrin.h>

namespace sha_extensions {

namespace {

// Enables these instructions for the marked functions alone. Running one on a processor without
// them faults, hence the `isAvailable` check beforehand.
#define SHA_TARGET __attribute__((target("sha,sse4.1,ssse3")))

SHA_TARGET inline __m128i loadBigEndianWords(const unsigned char* bytes, __m128i order)
{
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), order);
}

// Four SHA-1 rounds of one function group: the schedule words come from the ring of four,
// and the group's word is made ready for the next four.
template <int Function>
SHA_TARGET inline void sha1Group(int group, __m128i* words, __m128i& abcd, __m128i& previous, __m128i& e)
{
    __m128i& word = words[group & 3];
    // Groups 0 to 3 use the message as loaded. Later ones overwrite the oldest slot: group 5
    // replaces `words[1]`, reading `words[2]`, `words[3]` and `words[0]` as the three groups after
    // it.
    if (group >= 4) {
        word = _mm_sha1msg2_epu32(
            _mm_xor_si128(_mm_sha1msg1_epu32(word, words[(group + 1) & 3]), words[(group + 2) & 3]),
            words[(group + 3) & 3]);
    }
    // Only group 0 has a ready E. After that, E is the A of four rounds earlier rotated by 30,
    // which `sha1nexte` takes from `previous`.
    e = group == 0 ? _mm_add_epi32(e, word) : _mm_sha1nexte_epu32(previous, word);
    previous = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e, Function);
}

} // namespace

bool isAvailable()
{
    // A function-local static, so the processor is queried once and concurrent first calls are
    // synchronized.
    static const bool available = [] {
        unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
        if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
            return false;
        }
        // These bits are read before the next query overwrites `ecx`.
        const bool ssse3 = (ecx & (1u << 9)) != 0;
        const bool sse41 = (ecx & (1u << 19)) != 0;
        if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) {
            return false;
        }
        const bool sha = (ebx & (1u << 29)) != 0;
        return ssse3 && sse41 && sha;
    }();
    return available;
}

SHA_TARGET void sha1Blocks(std::uint32_t* state, const unsigned char* data, std::size_t blocks)
{
    // Reverses all 16 bytes, which fixes the byte order and puts the first message word in the top
    // lane.
    const __m128i order = _mm_set_epi64x(0x0001020304050607ll, 0x08090a0b0c0d0e0fll);
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0x1b);
    // E travels in the top lane, where `sha1nexte` works; the end of the function reads it back
    // from lane 3.
    __m128i eStart = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
    for (; blocks > 0; --blocks, data += 64) {
        const __m128i abcdSaved = abcd;
        __m128i words[4];
        for (int i = 0; i < 4; ++i) {
            words[i] = loadBigEndianWords(data + 16 * i, order);
        }
        __m128i e = eStart;
        __m128i previous = abcd;
        // Five groups of four make the 20 rounds of each function. The function number is a
        // template argument because the instruction needs it as a constant.
        for (int group = 0; group < 5; ++group) {
            sha1Group<0>(group, words, abcd, previous, e);
        }
        for (int group = 5; group < 10; ++group) {
            sha1Group<1>(group, words, abcd, previous, e);
        }
        for (int group = 10; group < 15; ++group) {
            sha1Group<2>(group, words, abcd, previous, e);
        }
        for (int group = 15; group < 20; ++group) {
            sha1Group<3>(group, words, abcd, previous, e);
        }
        // `previous` still holds the state before the last four rounds, so its rotated A is the
        // final E, added here to the E the block began with.
        eStart = _mm_sha1nexte_epu32(previous, eStart);
        abcd = _mm_add_epi32(abcd, abcdSaved);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_shuffle_epi32(abcd, 0x1b));
    state[4] = static_cast<std::uint32_t>(_mm_extract_epi32(eStart, 3));
}

SHA_TARGET void sha256Blocks(std::uint32_t* state, const unsigned char* data, std::size_t blocks)
{
    // Reverses the bytes inside each word but keeps the word order, unlike the SHA-1 mask.
    const __m128i order = _mm_set_epi64x(0x0c0d0e0f08090a0bll, 0x0405060700010203ll);
    // The instructions keep the state as the pairs ABEF and CDGH.
    const __m128i cdab = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0xb1);
    const __m128i efgh =
        _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4)), 0x1b);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xf0);
    for (; blocks > 0; --blocks, data += 64) {
        const __m128i abefSaved = abef;
        const __m128i cdghSaved = cdgh;
        __m128i words[4];
        for (int group = 0; group < 16; ++group) {
            __m128i& word = words[group & 3];
            if (group < 4) {
                word = loadBigEndianWords(data + 16 * group, order);
            } else {
                const __m128i& last = words[(group + 3) & 3];
                // Words t-7 straddle two vectors: for group 4 they are words 9 to 12, three from
                // `words[2]` and one from `words[3]`.
                const __m128i sevenBack = _mm_alignr_epi8(last, words[(group + 2) & 3], 4);
                word = _mm_sha256msg2_epu32(
                    _mm_add_epi32(_mm_sha256msg1_epu32(word, words[(group + 1) & 3]), sevenBack), last);
            }
            // The aligned load requires each group of four constants to start on a 16-byte
            // boundary.
            __m128i input = _mm_add_epi32(
                word, _mm_load_si128(reinterpret_cast<const __m128i*>(sha256::kRounds + 4 * group)));
            // Each instruction does two rounds and returns the new ABEF, while the old ABEF serves
            // as the new CDGH. After the second one both names are right again. The shuffle
            // between them moves the upper two inputs down, where the instruction reads them.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, input);
            input = _mm_shuffle_epi32(input, 0x0e);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, input);
        }
        abef = _mm_add_epi32(abef, abefSaved);
        cdgh = _mm_add_epi32(cdgh, cdghSaved);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1b);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xb1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_blend_epi16(feba, dchg, 0xf0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
}

} // namespace sha_extensions
