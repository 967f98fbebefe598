// The name input's rules: the dialog opens empty and a name is cut to eight characters, counted in
// UTF-8 characters.
#include "CharacterMakeFixture.h"

#include "entrance_make/CharMakeInputDelegate.h"
#include "gui/TextInput.h"

#include <gtest/gtest.h>

namespace {

using jqv::CharMakeInputDelegate;

class CharMakeInputDelegateTest : public CharacterMakeFixture {};

TEST_F(CharMakeInputDelegateTest, ANameOfMoreThanEightCharactersIsCutToEight)
{
    startMake();
    const engine::RefPtr<jqv::gui::TextInput> pInput(
        jqv::gui::TextInput::create(engine::Size(300, 60), "Arial", 24));
    ASSERT_NE(pInput, nullptr);
    const engine::RefPtr<CharMakeInputDelegate> pDelegate(CharMakeInputDelegate::create());
    const std::pair<const char*, const char*> names[] = {
        {"Abcdefgh", "Abcdefgh"},
        {"Abcdefghi", "Abcdefgh"},
        {"\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a\xe3\x81\x8b\xe3\x81\x8d\xe3\x81\x8f",
         "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a\xe3\x81\x8b\xe3\x81\x8d\xe3\x81\x8f"},
        {"\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a\xe3\x81\x8b\xe3\x81\x8d\xe3\x81\x8f"
         "\xe3\x81\x91",
         "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a\xe3\x81\x8b\xe3\x81\x8d\xe3\x81\x8f"},
        {"Ab\xc3\xa9\xf0\x9f\x98\x80"
         "defghij",
         "Ab\xc3\xa9\xf0\x9f\x98\x80"
         "defg"},
        {"", ""},
    };
    for (const auto& [name, kept] : names) {
        SCOPED_TRACE(name);
        pInput->setText(name);
        pDelegate->editingReturn(pInput.get());
        EXPECT_EQ(pInput->getText(), kept);
    }
    pInput->setText("Aster");
    pDelegate->editingDidBegin(pInput.get());
    EXPECT_EQ(pInput->getText(), "");
}

TEST_F(CharMakeInputDelegateTest, CountingStopsAtABadLeadByteAndAtACharacterCutShort)
{
    const std::pair<std::string, std::size_t> texts[] = {
        {"abc", 3},
        {"ab\xe3\x81", 2},
        {"ab\x80"
         "cdefghijk",
         2},
        {"\xff", 0},
    };
    for (const auto& [text, count] : texts) {
        EXPECT_EQ(CharMakeInputDelegate::countCharacters(text), count) << text;
    }
    EXPECT_TRUE(log().contains("[Utility][Error] [80] invalid character code."));
    EXPECT_TRUE(log().contains("[System][Critical] Assert failed: invalid character code."));
}

} // namespace
