/*
 * Checks the writer against bytes spelled out by hand before reading them back, so a mistake
 * shared by writer and reader would still show.
 */
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testkit::GameProcedureReader;
using testkit::GameProcedureWriter;

TEST(GameProcedureTest, WritesLittleEndianIdNumbersAndCountedStrings)
{
    const std::string bytes =
        GameProcedureWriter(0x98edd89c).text("A1").i32(-2).boolean(true).f32(1.0f).bytes();
    // The explicit size keeps the embedded zero bytes: 4 for the id, 4 + 2 for the text, 4, 1 and
    // 4 make 19.
    EXPECT_EQ(bytes, std::string("\x9c\xd8\xed\x98"
                                 "\x02\x00\x00\x00"
                                 "A1"
                                 "\xfe\xff\xff\xff"
                                 "\x01"
                                 "\x00\x00\x80\x3f",
                                 19));
    GameProcedureReader reader(bytes);
    EXPECT_EQ(reader.procedureId(), 0x98edd89cu);
    EXPECT_EQ(reader.text(), "A1");
    EXPECT_EQ(reader.i32(), -2);
    EXPECT_TRUE(reader.boolean());
    // Reading the float as an integer checks its exact bits.
    EXPECT_EQ(reader.u32(), 0x3f800000u);
    EXPECT_TRUE(reader.atEnd());
}

TEST(GameProcedureTest, ReadingPastTheEndThrows)
{
    // The count promises 100 bytes, but three follow.
    GameProcedureReader reader(GameProcedureWriter(1).u32(100).raw("abc").bytes());
    EXPECT_THROW(reader.text(), std::runtime_error);
    EXPECT_THROW(GameProcedureReader(std::string("\x01\x02", 2)), std::runtime_error);
}

} // namespace
