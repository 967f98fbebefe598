#include "corelib/random/UUID.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace tavol {
namespace {

bool isUpperHex(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
}

TEST(UUIDTest, GeneratedTextHasTheVersionFourForm)
{
    for (int round = 0; round < 200; ++round) {
        UUID uuid;
        EXPECT_EQ(uuid.generate(), 36);
        const std::string text = uuid.c_str();
        ASSERT_EQ(text.size(), 36u) << text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i == 8 || i == 13 || i == 18 || i == 23) {
                EXPECT_EQ(text[i], '-') << text;
            } else {
                EXPECT_TRUE(isUpperHex(text[i])) << text;
            }
        }
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ABC").find(text[19]), std::string::npos) << text;
    }
}

TEST(UUIDTest, ToHexRightAlignsBeforeTheTerminatorSlot)
{
    char out[8];
    UUID::toHex(0x2AF, out, sizeof(out));
    out[7] = '\0';
    EXPECT_STREQ(out, "00002AF");
    UUID::toHex(0, out, sizeof(out));
    out[7] = '\0';
    EXPECT_STREQ(out, "0000000");
}

} // namespace
} // namespace tavol
