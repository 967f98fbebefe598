#include "corelib/checksum/Adler32.h"
#include "corelib/checksum/CRC32.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tavol {
namespace {

unsigned int crc32c(const char* text)
{
    return CRC32::getInstance().update(text, static_cast<unsigned int>(std::strlen(text)));
}

TEST(CRC32Test, MatchesTheCastagnoliCheckValue)
{
    EXPECT_EQ(crc32c("123456789"), 0xE3069283u);
    EXPECT_EQ(crc32c(""), 0u);
}

TEST(CRC32Test, IsNotTheZlibChecksum)
{
    EXPECT_EQ(crc32c("System"), 0xcff1d4bbu);
}

TEST(CRC32Test, RawRegisterContinuesAcrossPieces)
{
    const CRC32& crc = CRC32::getInstance();
    const unsigned int first = crc.update(0xFFFFFFFFu, "1234", 4);
    EXPECT_EQ(~crc.update(first, "56789", 5), 0xE3069283u);
}

TEST(Adler32Test, EveryCallStartsAfresh)
{
    Adler32 adler;
    EXPECT_EQ(adler.update("", 0), 1u);
    EXPECT_EQ(adler.update("Wikipedia", 9), 0x11E60398u);
    EXPECT_EQ(adler.update("Wikipedia", 9), 0x11E60398u);
}

TEST(Adler32Test, SumsStayBelowTheModulus)
{
    const std::string bytes(100000, '\xFF');
    const unsigned int sum = Adler32().update(bytes.data(), static_cast<unsigned int>(bytes.size()));
    EXPECT_LT(sum & 0xFFFFu, Adler32::MODULUS);
    EXPECT_LT(sum >> 16, Adler32::MODULUS);
}

} // namespace
} // namespace tavol
