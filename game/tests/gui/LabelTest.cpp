/*
 * Checks how a label shortens the text it shows and how often it updates for a new one.
 * CountingLabel makes the limit settable from a test and replaces updateLabel with a counter, so
 * the tests see only the string work. A text goes in through setText and comes out cut by
 * getShownText, while getText keeps it whole. Characters are counted as UTF-8 sequences, not as
 * bytes.
 */
#include "GuiFixture.h"

#include "gui/Label.h"

#include <gmock/gmock.h>

namespace {

using jqv::gui::Label;

// A text component that counts the changes of its shown text.
class CountingLabel : public Label {
public:
    static CountingLabel* create()
    {
        auto* pLabel = new CountingLabel();
        return engine::finishCreate(pLabel, pLabel->init());
    }

    void limit(unsigned int count, bool addDots)
    {
        storeTextLimit(count, addDots);
        adjustText();
    }

    int updates = 0;

protected:
    void updateLabel() override { ++updates; }
};

class LabelTest : public GuiFixture {
protected:
    engine::RefPtr<CountingLabel> m_pLabel{CountingLabel::create()};
};

struct LimitCase {
    const char* text;
    unsigned int limit;
    bool addDots;
    const char* shown;
};

TEST_F(LabelTest, TheLimitCutsTheShownTextByCharacters)
{
    // With dots, the last allowed character makes room for them: limit 5 turns eight letters into
    // four plus "...". A limit of 0, or of 1 with dots, leaves the text whole.
    const LimitCase cases[] = {
        {"abcdefgh", 5, false, "abcde"},
        {"abcdefgh", 5, true, "abcd..."},
        {"abc", 5, true, "abc"},
        {"abcdefgh", 0, true, "abcdefgh"},
        {"abcdefgh", 1, true, "abcdefgh"},
        {"abcdefgh", 1, false, "a"},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", 3, false, "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86"},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", 2, false, "\xE3\x81\x82\xE3\x81\x84"},
        {"", 2, true, ""},
    };
    for (const LimitCase& c : cases) {
        const engine::RefPtr<CountingLabel> pLabel(CountingLabel::create());
        pLabel->limit(c.limit, c.addDots);
        pLabel->setText(c.text);
        EXPECT_EQ(pLabel->getShownText(), c.shown) << c.text << " limit " << c.limit;
        EXPECT_EQ(pLabel->getText(), c.text);
    }
}

TEST_F(LabelTest, CharactersAreCountedByTheirLeadBytes)
{
    EXPECT_EQ(Label::countCharacters("\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86"), 3u);
    EXPECT_EQ(Label::countCharacters("a\xF0\x9F\x98\x80"
                                     "b"),
              3u);
    // A sequence cut short by the end is not counted.
    EXPECT_EQ(Label::countCharacters("ab\xE3\x81"), 2u);
    EXPECT_FALSE(log().contains("invalid character code."));
}

TEST_F(LabelTest, AStrayContinuationByteEndsTheCountAndIsLogged)
{
    EXPECT_EQ(Label::countCharacters("ab\x80"
                                     "cd"),
              2u);
    EXPECT_TRUE(log().contains("[80] invalid character code."));
    EXPECT_TRUE(log().contains("Assert failed: invalid character code."));

    // The count ends at 2 on the stray byte, which is below the limit of 3, so the text is shown
    // whole although it is seven bytes long.
    m_pLabel->limit(3, false);
    m_pLabel->setText("ab\x80"
                      "cdef");
    EXPECT_EQ(m_pLabel->getShownText(), "ab\x80"
                                        "cdef");
}

TEST_F(LabelTest, SettingTheSameTextAgainChangesNothing)
{
    m_pLabel->setText("hello");
    EXPECT_EQ(m_pLabel->updates, 1);
    m_pLabel->setText("hello");
    EXPECT_EQ(m_pLabel->updates, 1);
    // An empty text is a change like any other and updates the label once more.
    m_pLabel->setText("");
    EXPECT_EQ(m_pLabel->updates, 2);
    EXPECT_EQ(m_pLabel->getShownText(), "");
}

} // namespace
