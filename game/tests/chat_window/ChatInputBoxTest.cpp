/*
 * Calls the editing callbacks of a chat input box directly on a text field, with no chat window
 * started, and checks what they leave in the field.
 */
#include "chat_window/ChatInputBox.h"

#include "../gui/GuiFixture.h"
#include "gui/TextInput.h"

#include <gtest/gtest.h>

namespace {

class ChatInputBoxTest : public GuiFixture {
protected:
    void SetUp() override
    {
        m_pInput = jqv::gui::TextInput::create(engine::Size(300, 40), "Arial", 20);
        ASSERT_NE(nullptr, m_pInput.get());
    }

    engine::RefPtr<jqv::ChatInputBox> m_pBox{jqv::ChatInputBox::create()};
    engine::RefPtr<jqv::gui::TextInput> m_pInput;
};

TEST_F(ChatInputBoxTest, StartingAnEditPutsTheDefaultTextIntoTheField)
{
    ASSERT_NE(nullptr, m_pBox.get());
    EXPECT_EQ("", m_pBox->getDefaultText());
    m_pInput->setText("old");
    m_pBox->editingDidBegin(m_pInput.get());
    EXPECT_EQ("", m_pInput->getText());
    m_pBox->setDefaultText("@Bob ");
    // The default text is taken anew at each begin, so the value set in between replaces the
    // field's content.
    m_pBox->editingDidBegin(m_pInput.get());
    EXPECT_EQ("@Bob ", m_pInput->getText());
}

TEST_F(ChatInputBoxTest, WithoutTheWindowAConfirmedLineIsStillTakenFromTheField)
{
    m_pInput->setText("Hi");
    m_pBox->editingReturn(m_pInput.get());
    EXPECT_EQ("", m_pInput->getText());
    // Nothing is checked after these calls: they only have to return, the last one even with a
    // null field.
    m_pBox->editingTextChanged(m_pInput.get(), "x");
    m_pBox->editingDidEnd(m_pInput.get());
    m_pBox->editingReturn(nullptr);
}

} // namespace
