/*
 * Checks label shortening against a slow but plain search that drops one character at a time, so
 * both must end on the same text. A second test feeds hand-built byte sequences to the character
 * count, well formed and broken, and looks for the log entries a broken one leaves.
 */
#include "GiftFixture.h"

#include "base/utility/Unicode.h"
#include "gift/GiftLabelShortener.h"
#include "gui/LabelTTF.h"

#include <gtest/gtest.h>

namespace {

class GiftLabelShortenerTest : public GiftFixture {};

// The first search: one character at a time, as long as the label is too wide.
std::string shortenedOneByOne(jqv::gui::Label& label, const std::string& text, float width)
{
    label.setText(text);
    int count = jqv::GiftLabelShortener::countCharacters(text);
    // The count stops at 1, so a text too wide even as a single character keeps that character and
    // the loop still ends.
    while (count > 1 && label.getContentSize().width > width) {
        --count;
        label.setText(jqv::unicode::StintString(label.getText(), count, true));
    }
    return label.getText();
}

TEST_F(GiftLabelShortenerTest, CutsToTheLongestStartThatFitsAsTheOneByOneSearchDoes)
{
    startGift();
    jqv::gui::LabelTTF* pLabel = jqv::gui::LabelTTF::create("", "Arial", 22);
    ASSERT_NE(pLabel, nullptr);
    // Twelve three-byte characters.
    std::string kana;
    for (int i = 0; i < 12; ++i) {
        kana += "\xe3\x81\x82";
    }
    const std::string texts[] = {"Short", "A title far too wide for the frame of the gift object", kana,
                                 std::string(2000, 'w'), "W"};
    for (const float width : {40.0f, 120.0f, 400.0f}) {
        for (const std::string& text : texts) {
            const std::string expected = shortenedOneByOne(*pLabel, text, width);
            // The reference search has left the label shortened, so the full text goes back in
            // before the second search starts.
            pLabel->setText(text);
            jqv::GiftLabelShortener::shorten(*pLabel, width);
            EXPECT_EQ(pLabel->getText(), expected) << width << " " << text.substr(0, 20);
        }
    }
}

TEST_F(GiftLabelShortenerTest, CountsUtf8LeadBytesAndStopsAtAnInvalidOne)
{
    startGift();
    struct Case {
        std::string text;
        int count;
    };
    // The lead byte alone decides how far to skip: two, three and four bytes make 3 characters in
    // the second case. A byte that cannot lead ends the count, so "ab" before ff gives 2 and a
    // leading 80 gives 0. The literals are split because a following "a" or "c" would be read as
    // part of the hex escape.
    const Case cases[] = {{"abc", 3},
                          {"\xc3\xa9\xe3\x81\x82\xf0\x9f\x98\x80", 3},
                          {"\xf8\x88\x80\x80\x80"
                           "a",
                           2},
                          {"\xfc\x84\x80\x80\x80\x80", 1},
                          {"ab\xff"
                           "cd",
                           2},
                          {"\x80"
                           "abc",
                           0}};
    for (const Case& c : cases) {
        EXPECT_EQ(jqv::GiftLabelShortener::countCharacters(c.text), c.count);
    }
    EXPECT_TRUE(log().contains("[ff] invalid character code."));
    EXPECT_TRUE(log().contains("Assert failed: invalid character code."));
}

} // namespace
