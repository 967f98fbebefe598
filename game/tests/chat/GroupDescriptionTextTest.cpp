/*
 * Exercises cutGroupDescription, which drops control characters and then cuts the text to a limit
 * counted in UTF-8 characters, not bytes. The tests cover whole sequences, a sequence cut off by
 * the end of the text and a byte that cannot start one.
 */
#include "chat/GroupDescriptionText.h"

#include "../system/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::chat::cutGroupDescription;

TEST(GroupDescriptionTextTest, ControlCharactersGoBeforeTheCharactersAreCounted)
{
    struct Case {
        std::string text;
        int limit;
        std::string kept;
    };
    const std::string sixty(60, 'x');
    const std::string kana = "\xe3\x81\x82"; // three bytes, one character
    const std::string kanaTwice = kana + kana;
    // Three kana take nine bytes but count as three characters, so a limit of 2 keeps six bytes.
    // The four-byte character after "ab" is the third one, so a limit of 3 keeps it and drops only
    // the "c".
    for (const Case& c : {Case{sixty, 50, std::string(50, 'x')}, Case{"a\tb\nc\r", 50, "abc"},
                          Case{std::string(48, 'y').append("\n\t\n"), 48, std::string(48, 'y')},
                          Case{kanaTwice + kana, 2, kanaTwice},
                          Case{"ab\xf0\x9f\x98\x80"
                               "c",
                               3, "ab\xf0\x9f\x98\x80"},
                          Case{sixty, 20, std::string(20, 'x')}, Case{"", 5, ""}}) {
        EXPECT_EQ(c.kept, cutGroupDescription(c.text, c.limit)) << c.text;
    }
}

TEST(GroupDescriptionTextTest, ASequenceCutShortByTheEndCountsOnceAndIsNeverKeptPartly)
{
    EXPECT_EQ("abc", cutGroupDescription("abc\xe3\x81", 3)) << "four characters counted, three kept";
    EXPECT_EQ("abc\xe3\x81", cutGroupDescription("abc\xe3\x81", 4)) << "within the limit nothing is cut";
    EXPECT_EQ("a", cutGroupDescription("a\xfc", 0 + 1)) << "a 6-byte lead at the end";
}

TEST(GroupDescriptionTextTest, AnInvalidLeadByteStopsTheCountAndCutsOnlyWhenAlreadyOverTheLimit)
{
    LogCapture log;
    // The count stops at the bad byte with two characters, which is not over the limit of 2, so
    // the whole text comes back, including what follows. The literal is split because "cdef" would
    // otherwise be read as more hex digits.
    EXPECT_EQ("ab\x80"
              "cdef",
              cutGroupDescription("ab\x80"
                                  "cdef",
                                  2));
    EXPECT_TRUE(log.contains("[80] invalid character code."));
    EXPECT_TRUE(log.contains("Assert failed: invalid character code."));
    // Here three characters precede the bad byte, so the limit is already exceeded and the cut is
    // made.
    EXPECT_EQ("ab", cutGroupDescription("abc\x80"
                                        "de",
                                        2));
}

} // namespace
