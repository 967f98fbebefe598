#pragma once

#include "corelib/checksum/IChecksum.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

// CRC-32C (Castagnoli): reflected polynomial 0x82F63B78, initial value
// 0xFFFFFFFF, final complement.
class CRC32 : public IChecksum, public StaticSingleton<CRC32> {
public:
    static constexpr unsigned int POLYNOMIAL = 0x82F63B78u;

    CRC32();

    unsigned int update(const char* data, unsigned int length) override;
    // Continues a raw register: no initial value, no final complement.
    unsigned int update(unsigned int crc, const char* data, unsigned int length) const;

private:
    void makeTable();

    unsigned int m_table[256];
};

} // namespace tavol
