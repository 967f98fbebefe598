#include "corelib/checksum/CRC32.h"

namespace tavol {

CRC32::CRC32()
{
    makeTable();
}

unsigned int CRC32::update(const char* data, unsigned int length)
{
    return ~update(0xFFFFFFFFu, data, length);
}

unsigned int CRC32::update(unsigned int crc, const char* data, unsigned int length) const
{
    for (unsigned int i = 0; i < length; ++i) {
        const unsigned char byte = static_cast<unsigned char>(data[i]);
        crc = m_table[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
    }
    return crc;
}

void CRC32::makeTable()
{
    for (unsigned int value = 0; value < 256; ++value) {
        unsigned int entry = value;
        for (int step = 0; step < 8; ++step) {
            entry = (entry & 1u) != 0 ? (entry >> 1) ^ POLYNOMIAL : entry >> 1;
        }
        m_table[value] = entry;
    }
}

} // namespace tavol
