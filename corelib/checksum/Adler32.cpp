#include "corelib/checksum/Adler32.h"

namespace tavol {

unsigned int Adler32::update(const char* data, unsigned int length)
{
    unsigned int a = 1;
    unsigned int b = 0;
    for (unsigned int i = 0; i < length; ++i) {
        a = (a + static_cast<unsigned char>(data[i])) % MODULUS;
        b = (b + a) % MODULUS;
    }
    return (b << 16) | a;
}

} // namespace tavol
