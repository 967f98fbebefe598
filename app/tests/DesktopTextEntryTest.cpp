#include "DesktopTextEntry.h"

#include "gui/TextInput.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/platform/TextInputDialog.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// A text field on the screen, tapped as the player taps it, and the terminal's answers given after
// the frame, as the program gives them.
class DesktopTextEntryTest : public testing::Test {
protected:
    DesktopTextEntryTest()
    {
        m_pField = jqv::gui::TextInput::create(engine::Size(200.0f, 40.0f), "Arial", 20.0f);
        m_pField->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pField->setPosition(100.0f, 100.0f);
        m_pField->setPlaceholder("Name");
        engine::Director::getInstance().getRunningScene()->addChild(m_pField.get());
        m_harness.step();
    }

    ~DesktopTextEntryTest() override { engine::platform::TextInputDialog::destroyInstance(); }

    // The tap, the answer after its frame, and the frame that delivers it.
    void tapAndAnswer(vardel::DesktopTextEntry& entry)
    {
        m_harness.tap(engine::Vec2(150.0f, 120.0f));
        entry.answerOpenDialog();
        m_harness.step();
    }

    engine::testing::Harness m_harness;
    engine::RefPtr<jqv::gui::TextInput> m_pField;
};

TEST_F(DesktopTextEntryTest, OnATerminalTheDialogShowsItsTitleAndTextAndTakesOneLine)
{
    m_pField->setText("old");
    std::istringstream input("Alice\n\nBob");
    std::ostringstream output;
    const auto pEntry = vardel::DesktopTextEntry::fromTerminal(input, output);

    tapAndAnswer(*pEntry);
    EXPECT_EQ(m_pField->getText(), "Alice");
    EXPECT_EQ(output.str(), "Name\n[old]> ");
    EXPECT_FALSE(engine::platform::TextInputDialog::getInstance().isOpen());

    // An empty line cancels; the text stays.
    tapAndAnswer(*pEntry);
    EXPECT_EQ(m_pField->getText(), "Alice");

    // A last line without its end is still an answer; after it the end of input cancels.
    tapAndAnswer(*pEntry);
    EXPECT_EQ(m_pField->getText(), "Bob");
    tapAndAnswer(*pEntry);
    EXPECT_EQ(m_pField->getText(), "Bob");
    EXPECT_EQ(engine::platform::TextInputDialog::getInstance().requests().size(), 4u);
    EXPECT_FALSE(engine::platform::TextInputDialog::getInstance().isOpen());
}

TEST_F(DesktopTextEntryTest, AFrameWithoutANewDialogAsksNothing)
{
    std::istringstream input("unused\n");
    std::ostringstream output;
    const auto pEntry = vardel::DesktopTextEntry::fromTerminal(input, output);

    pEntry->answerOpenDialog();
    m_harness.step();

    EXPECT_EQ(output.str(), "");
    EXPECT_EQ(m_pField->getText(), "");
}

} // namespace
