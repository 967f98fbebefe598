/*
 * Shows the exit prompt among the notify pop-ups and checks its text, its layer and whether each
 * way of answering it ends the application. The constructor replaces the Java exit call with a
 * counter and loads the text table, both before a test shows the dialog. press() then taps a named
 * button, and m_exits tells whether that tap got as far as the Java call.
 */
#include "NotifyFixture.h"

#include "game/testing/platform/ScopedApplication.h"

#include "gui/Button.h"
#include "gui/LabelTTF.h"
#include "hud/ExitMessageDialog.h"
#include "system/localize/LocalizeText.h"

#include <gtest/gtest.h>

namespace {

using jqv::ExitMessageDialog;
using jqv::NotifyWindow;

// The pop-ups over a package with the exit text, and the Java side counting the app's exits.
class ExitMessageDialogTest : public NotifyFixture {
protected:
    ExitMessageDialogTest()
    {
        m_application.java().define("com/tornav/jqv/application/ApplicationUtility", "exit", "()V",
                                    [this](const auto&) {
                                        ++m_exits;
                                        return standin::JValue();
                                    });
        package().file("json_resource/system_strings.json",
                       R"({"application": {"exit_message": "Quit the game?"}})");
        start();
        jqv::LocalizeText::initialize({"./json_resource/system_strings.json"});
    }

    // The text table is global state, so it is dropped here and the next test loads its own.
    ~ExitMessageDialogTest() override { jqv::LocalizeText::terminate(); }

    void press(const NotifyWindow::Handle& pHandle, const char* name)
    {
        // Frames run before the tap to let the pop-up open, and after it so that the button's
        // effect is in m_exits when a test reads it.
        harness().runFor(0.5);
        tapOn(partOf<jqv::gui::Button>(pHandle, name));
        harness().runFor(0.3);
    }

    testkit::ScopedApplication m_application{testkit::ScopedApplication::Values{}};
    int m_exits = 0;
};

TEST_F(ExitMessageDialogTest, AsksWithTheSystemStringsTextOnTheSystemLayer)
{
    const NotifyWindow::Handle pHandle = ExitMessageDialog::show();

    ASSERT_NE(pHandle, nullptr);
    EXPECT_EQ(partOf<jqv::gui::LabelTTF>(pHandle, "LabelMsg")->getText(), "Quit the game?");
    EXPECT_NE(partOf<jqv::gui::Button>(pHandle, "BtnYes"), nullptr);
    EXPECT_TRUE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_System));
}

TEST_F(ExitMessageDialogTest, YesQuitsTheApplication)
{
    press(ExitMessageDialog::show(), "BtnYes");

    EXPECT_EQ(m_exits, 1);
}

TEST_F(ExitMessageDialogTest, NoAndTheBackKeyLeaveTheApplicationRunning)
{
    press(ExitMessageDialog::show(), "BtnNo");
    ExitMessageDialog::show();
    harness().runFor(0.5);
    jqv::KeypadEventDispatcher::getInstance()->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    harness().runFor(0.3);

    // Nothing resets the counter between the two dialogs, so this one check covers both the No
    // button and the back key.
    EXPECT_EQ(m_exits, 0);
    EXPECT_FALSE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_System));
}

} // namespace
