/*
 * Checks that the toolkit's command line answers from the options held by GameInformation, which
 * the fixture empties after each test because they are static.
 */
#include "startup/adapters/gui/GuiGameCommandLine.h"
#include "startup/GameInformation.h"

#include <gtest/gtest.h>

namespace {

using jqv::GameInformation;

class GuiGameCommandLineTest : public testing::Test {
protected:
    ~GuiGameCommandLineTest() override { GameInformation::setCommandLine({}); }
};

TEST_F(GuiGameCommandLineTest, TheToolkitSeesTheOptionsTheProgramWasStartedWith)
{
    jqv::GuiGameCommandLine commandLine;
    EXPECT_FALSE(commandLine.exist("no_webview"));

    ASSERT_TRUE(GameInformation::setCommandLine({"--no_webview"}));
    // The name is asked without its dashes, and an object created before the options were set
    // still sees them.
    EXPECT_TRUE(commandLine.exist("no_webview"));
    EXPECT_FALSE(commandLine.exist("console"));
}

} // namespace
