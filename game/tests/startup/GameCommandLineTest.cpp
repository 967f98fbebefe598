/*
 * Checks that a command line object answers from the options GameInformation holds at the moment
 * of asking, including options set after it was built.
 */
#include "startup/GameCommandLine.h"
#include "startup/GameInformation.h"

#include <gtest/gtest.h>

namespace {

using jqv::GameInformation;

class GameCommandLineTest : public testing::Test {
protected:
    // The options are process-wide, so the test leaves them empty.
    ~GameCommandLineTest() override { GameInformation::setCommandLine({}); }
};

TEST_F(GameCommandLineTest, TheToolkitSeesTheOptionsTheProgramWasStartedWith)
{
    jqv::GameCommandLine commandLine;
    EXPECT_FALSE(commandLine.exist("no_webview"));

    ASSERT_TRUE(GameInformation::setCommandLine({"--no_webview"}));
    EXPECT_TRUE(commandLine.exist("no_webview"));
    EXPECT_FALSE(commandLine.exist("console"));
}

} // namespace
