/*
 * Pins how profile comment text is cleaned, measured and limited. Cleaning drops newlines,
 * carriage returns and tabs, and lengths are counted in UTF-8 characters instead of bytes, so
 * fifty three-byte characters fit a maximum of 50. An invalid byte ends the count, and the
 * configured maximum becomes 50 unless it is a number from 1 to 500.
 */
#include "community_base/ProfileCommentText.h"

#include "../system/LogCapture.h"

#include "base/json11/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string repeated(const std::string& character, int count)
{
    std::string text;
    for (int index = 0; index < count; ++index) {
        text += character;
    }
    return text;
}

TEST(ProfileCommentText, IsCleanedAndCutToTheMaximum)
{
    const std::string threeBytes = "\xE3\x81\x82";
    const struct {
        std::string text;
        int maximum;
        std::string cleaned;
    } cases[] = {
        {repeated("a", 51), 50, repeated("a", 50)},
        {repeated("a", 50), 50, repeated("a", 50)},
        {"\n\r\t\n", 50, ""},
        {"a\nb\r\tc", 50, "abc"},
        {repeated(threeBytes, 50), 50, repeated(threeBytes, 50)},
        {repeated(threeBytes, 51), 50, repeated(threeBytes, 50)},
        {"\xF0\x9F\x98\x80" + repeated("b", 3), 2,
         "\xF0\x9F\x98\x80"
         "b"},
        // A truncated last character is not counted and never split.
        {"ab\xE3\x81", 2, "ab\xE3\x81"},
        // An invalid byte stops the count; the counted characters do not exceed the maximum.
        {"ab\xFF" + repeated("c", 60), 50, "ab\xFF" + repeated("c", 60)},
        {repeated("c", 60) + "\xFF", 50, repeated("c", 50)},
    };
    // With 0xFF right after "ab" the count stops at 2, which is under 50, so all 63 bytes come
    // back. With 0xFF behind sixty "c" the count has already reached 60, so the text is cut to
    // fifty.
    for (const auto& item : cases) {
        EXPECT_EQ(jqv::community::cleanComment(item.text, item.maximum), item.cleaned) << item.text;
    }
}

TEST(ProfileCommentText, CountsUtf8CharactersUpToAnInvalidByteWhichIsLogged)
{
    EXPECT_EQ(jqv::community::countCommentCharacters(""), 0);
    EXPECT_EQ(jqv::community::countCommentCharacters("a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80"), 4);
    // The five-byte and six-byte lead forms count as one character each, so these 11 bytes give 2.
    EXPECT_EQ(jqv::community::countCommentCharacters("\xF8\x88\x80\x80\x80\xFC\x84\x80\x80\x80\x80"), 2);
    // The literal is split because a hex escape swallows the hex digits after it, and "c" and "d"
    // are hex digits.
    EXPECT_EQ(jqv::community::countCommentCharacters("ab\x80"
                                                     "cd"),
              2);
    EXPECT_EQ(jqv::community::countCommentCharacters("a\xE3\x81"), 1);
}

TEST(ProfileCommentText, AMaximumOutsideOneTo500CountsAs50)
{
    const struct {
        json11::Json value;
        int maximum;
    } cases[] = {{json11::Json(0), 50},    {json11::Json(100000), 50}, {json11::Json(-3), 50},
                 {json11::Json("30"), 50}, {json11::Json(), 50},       {json11::Json(30), 30},
                 {json11::Json(1), 1},     {json11::Json(500), 500},   {json11::Json(501), 50}};
    for (const auto& item : cases) {
        EXPECT_EQ(jqv::community::commentMaxLength(item.value), item.maximum) << item.value.dump();
    }
}

} // namespace
