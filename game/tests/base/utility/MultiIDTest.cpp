/*
 * Checks the id type that packs three parts into one 32-bit value: the upper part in the top byte,
 * the middle in the next byte and the lower in the low 16 bits. The tests go from parts to value,
 * from value to padded text and back, and compare ids by the packed number. Text that can't be
 * converted must give the value 0, along with the exact log line where one is listed.
 */
#include "../../system/LogCapture.h"

#include "base/utility/MultiID.h"

#include <gtest/gtest.h>

namespace {

using jqv::MultiID;

TEST(MultiID, PartsShareOneValue)
{
    const MultiID id(1, 2, 3);
    EXPECT_EQ(id.getValue(), 0x01020003u);
    EXPECT_EQ(id.getUpper(), 1);
    EXPECT_EQ(id.getMiddle(), 2);
    EXPECT_EQ(id.getLower(), 3);
    MultiID changed = id;
    changed.setMiddle(0xFF);
    changed.setLower(0xFFFF);
    changed.setUpper(7);
    EXPECT_EQ(changed.getValue(), 0x07FFFFFFu);
    EXPECT_TRUE(id.isValid());
    changed.clear();
    EXPECT_FALSE(changed.isValid());
}

TEST(MultiID, PrintsAsThreeZeroPaddedParts)
{
    EXPECT_EQ(MultiID(1, 2, 3).toString(), "001_002_00003");
    EXPECT_EQ(MultiID(255, 255, 65535).toString(), "255_255_65535");
    EXPECT_EQ(MultiID::convertValueToString(0), "000_000_00000");
}

TEST(MultiID, ComparesTheWholeValue)
{
    EXPECT_GT(MultiID(2, 0, 0), MultiID(1, 255, 65535));
    EXPECT_LT(MultiID(1, 2, 3), MultiID(1, 2, 4));
    EXPECT_EQ(MultiID(1, 2, 3), 0x01020003u);
    EXPECT_NE(MultiID(1, 2, 3), MultiID(1, 2, 4));
}

TEST(MultiID, ConvertsTextForms)
{
    // A null logged means that nothing at all may be logged. That includes abc_def_ghijk, which
    // has the right length and separators: it gives 0 in silence, unlike the shorter 001_002_0003.
    const struct {
        const char* text;
        std::uint32_t value;
        const char* logged;
    } cases[] = {
        {"001_002_00003", 0x01020003u, nullptr},
        {"255_255_65535", 0xFFFFFFFFu, nullptr},
        {"999_000_00000", 0, "MultiID Overflow Error!! 999_000_00000"},
        {"001_256_00000", 0, "MultiID Overflow Error!! 001_256_00000"},
        {"001_002_65536", 0, "MultiID Overflow Error!! 001_002_65536"},
        {"001_002_0003", 0, "MultiID convert Error!! 001_002_0003"},
        {"001-002-00003", 0, "MultiID convert Error!! 001-002-00003"},
        {"abc_def_ghijk", 0, nullptr},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps one case's error line from deciding the next.
        LogCapture capture;
        EXPECT_EQ(MultiID::convert(std::string(c.text)).getValue(), c.value) << c.text;
        EXPECT_EQ(MultiID(std::string(c.text)).getValue(), c.value) << c.text;
        if (c.logged != nullptr) {
            EXPECT_TRUE(capture.contains(std::string("[Utility][Error] ") + c.logged)) << c.text;
        } else {
            EXPECT_TRUE(capture.lines().empty()) << c.text;
        }
    }
    EXPECT_EQ(MultiID::convertStringToMultiID(MultiID(1, 2, 3).toString()), MultiID(1, 2, 3));
}

} // namespace
