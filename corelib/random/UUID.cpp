/*
 * Builds the identifier text from five draws on the shared source, one for each random field. The
 * last group is turned into digits by toHex, the others by the formatter.
 */
#include "corelib/random/UUID.h"

#include "corelib/random/MTRandom.h"

#include <cstring>

namespace tavol {

namespace {

const unsigned long long kLastGroupModulus = 0x1000000000001ull;
// 2^48 needs a thirteenth digit; the last group keeps its low twelve digits.
const unsigned long long kLastGroupMask = 0xFFFFFFFFFFFFull;

} // namespace

void UUID::toHex(long long value, char* out, unsigned int length)
{
    if (length == 0) {
        return;
    }
    std::memset(out, '0', length);
    static const char kDigits[] = "0123456789ABCDEF";
    unsigned long long rest = static_cast<unsigned long long>(value);
    // Digits are written from the right until the value runs out: 0x1A with length 5 gives "001A"
    // in out[0] to out[3].
    for (unsigned int position = length - 1; position > 0 && rest != 0; --position) {
        out[position - 1] = kDigits[rest & 0xFu];
        rest >>= 4;
    }
}

int UUID::generate()
{
    MTRandom& source = getMTRandom();
    // The remainder can be 2^48 itself, which the mask turns into 0.
    const unsigned long long last = (source.getInt64() % kLastGroupModulus) & kLastGroupMask;
    char lastGroup[LAST_GROUP_SIZE];
    toHex(static_cast<long long>(last), lastGroup, LAST_GROUP_SIZE);
    lastGroup[LAST_GROUP_SIZE - 1] = '\0';

    const unsigned int first = source.getInt32() % 0xFFFFFFFFu;
    // The remainder stops at 0xFFFE, so this group is never FFFF; likewise % 4095 stops at FFE.
    const unsigned int second = source.getInt32() % 0xFFFFu;
    const unsigned int third = source.getInt32() % 4095u;
    const unsigned int variant = 8u + source.getInt32() % 5u;
    const unsigned int fourth = source.getInt32() % 4095u;
    return m_text.format("%08X-%04X-4%03X-%01X%03X-%s", first, second, third, variant, fourth, lastGroup);
}

} // namespace tavol
