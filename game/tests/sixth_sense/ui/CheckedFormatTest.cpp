/*
 * Feeds format strings with typed arguments to CheckedFormat::fill and compares the outcome with a
 * table. A format is filled when its conversions agree with the arguments in number and kind;
 * otherwise the result is not ok and its text is empty.
 */
#include "sixth_sense/ui/CheckedFormat.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense::ui_common {
namespace {

struct FormatCase {
    std::string format;
    std::vector<CheckedFormat::Argument> arguments;
    bool ok;
    std::string text;
};

TEST(CheckedFormatTest, FillsOnlyConversionsOfTheNamedKinds)
{
    // With "%5.2u" the precision turns 3 into 03 and the width pads it to five characters. The
    // plain 1 given to "%u" is a signed int, so that row fails.
    const std::vector<FormatCase> cases{
        {"coin/%03u_%03u_%03u.png", {12U, 345U, 678U}, true, "coin/012_345_678.png"},
        {"%s/%d", {std::string("a"), -4}, true, "a/-4"},
        {"%-3i|%+d|% d", {7, 8, 9}, true, "7  |+8| 9"},
        {"100%%", {}, true, "100%"},
        {"%5.2u", {3U}, true, "   03"},
        {"%s_%d_%d", {12U, 345U, 678U}, false, ""},
        {"%u_%u", {1U, 2U, 3U}, false, ""},
        {"%u_%u_%u_%u", {1U, 2U, 3U}, false, ""},
        {"%n", {1U}, false, ""},
        {"%x", {1U}, false, ""},
        {"%100u", {1U}, false, ""},
        {"%1.100u", {1U}, false, ""},
        {"%5s", {std::string("a")}, false, ""},
        {"%u", {1}, false, ""},
        {"%", {1U}, false, ""},
    };
    for (const FormatCase& entry : cases) {
        SCOPED_TRACE(entry.format);
        const CheckedFormat::Result result = CheckedFormat::fill(entry.format, entry.arguments);
        EXPECT_EQ(result.ok, entry.ok);
        EXPECT_EQ(result.text, entry.text);
    }
}

} // namespace
} // namespace jqv::sixth_sense::ui_common
