/*
 * Checks the parser that turns the text of an input script into steps, without running any of
 * them. One-line scripts go through a helper that hands back the single step, whose fields are
 * then compared with the values written in the line. Longer scripts check the line number each
 * step keeps and the message a refused line gives. Parsing and reading both report failure by an
 * empty result and a text in the caller's error string.
 */
#include "InputScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = vardel::InputScript::Step::Kind;

// Returns a copy, so the step outlives the script it was parsed into. A line that fails to parse,
// or gives no step or several, fails the test and yields a default step, so the caller's remaining
// checks still run.
vardel::InputScript::Step onlyStep(const std::string& line)
{
    std::string error;
    const std::optional<vardel::InputScript> script = vardel::InputScript::parse(line, error);
    // An ASSERT here would not compile, since it returns nothing from a function that must return
    // a step.
    EXPECT_TRUE(script) << line << ": " << error;
    // The null check comes first, as a refused line leaves no script to ask for its steps.
    if (!script || script->steps().size() != 1) {
        ADD_FAILURE() << line << " is not one step";
        return {};
    }
    return script->steps().front();
}

TEST(InputScriptTest, ReadsEveryKindOfStep)
{
    const auto tap = onlyStep("tap @ 240 360,640");
    EXPECT_EQ(tap.kind, Kind::Tap);
    EXPECT_EQ(tap.atFrame, 240u);
    EXPECT_FLOAT_EQ(tap.point.x, 360.0f);
    EXPECT_FLOAT_EQ(tap.point.y, 640.0f);
    EXPECT_TRUE(tap.component.empty());

    const auto named = onlyStep("  tap \"Start Button\"  ");
    EXPECT_EQ(named.component, "Start Button");
    EXPECT_FALSE(named.atFrame);

    const auto hold = onlyStep("hold \"ItemIcon_1\" 1.5s");
    EXPECT_EQ(hold.kind, Kind::Hold);
    EXPECT_EQ(hold.component, "ItemIcon_1");
    EXPECT_DOUBLE_EQ(hold.seconds, 1.5);

    // No duration is given here, so the step takes the default of 0.25 s.
    const auto swipe = onlyStep("swipe 100,200 300.5,400");
    EXPECT_EQ(swipe.kind, Kind::Swipe);
    EXPECT_FLOAT_EQ(swipe.to.x, 300.5f);
    EXPECT_DOUBLE_EQ(swipe.seconds, 0.25);

    const auto pinch = onlyStep("pinch @ 9 360,640 100 300 0.5s");
    EXPECT_EQ(pinch.kind, Kind::Pinch);
    EXPECT_FLOAT_EQ(pinch.fromDistance, 100.0f);
    EXPECT_FLOAT_EQ(pinch.toDistance, 300.0f);
    EXPECT_DOUBLE_EQ(pinch.seconds, 0.5);

    EXPECT_EQ(onlyStep("back").kind, Kind::Back);
    // Inside quotes a backslash escapes a quote or another backslash; the raw strings show the
    // script's own characters.
    EXPECT_EQ(onlyStep(R"(text "say \"hi\" \\ there")").text, R"(say "hi" \ there)");
    EXPECT_EQ(onlyStep("wait-scene GameField").text, "GameField");
    const auto waitFor = onlyStep(R"(wait-for "EquipmentListButton")");
    EXPECT_EQ(waitFor.kind, Kind::WaitFor);
    EXPECT_EQ(waitFor.component, "EquipmentListButton");
    const auto waitForPoint = onlyStep("wait-for 600,680");
    EXPECT_EQ(waitForPoint.kind, Kind::WaitFor);
    EXPECT_TRUE(waitForPoint.component.empty());
    EXPECT_FLOAT_EQ(waitForPoint.point.x, 600.0f);
    EXPECT_FLOAT_EQ(waitForPoint.point.y, 680.0f);
    EXPECT_DOUBLE_EQ(onlyStep("wait 2s").seconds, 2.0);
    EXPECT_EQ(onlyStep("shot @ 30 field.png").text, "field.png");
}

TEST(InputScriptTest, SkipsCommentsAndBlankLinesAndNumbersTheSteps)
{
    std::string error;
    const auto script = vardel::InputScript::parse("# the title\n\n   \nback\n# more\ntap 1,2\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps().size(), 2u);
    EXPECT_EQ(script->steps()[0].line, 4);
    EXPECT_EQ(script->steps()[1].line, 6);
}

TEST(InputScriptTest, RefusesALineItCannotReadWithItsNumberAndWhy)
{
    // Zero and negative durations are refused like missing ones, a duration needs its unit, and
    // frames count from 1.
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1,2", "line 2: unknown command \"jump\""},
        {"tap", "line 2: expected a point X,Y"},
        {"tap 1;2", "line 2: expected a point X,Y"},
        {"tap nan,2", "line 2: expected a point X,Y"},
        {"tap @ 0 1,2", "line 2: expected a frame from 1 after @"},
        {"tap @ x 1,2", "line 2: expected a frame from 1 after @"},
        {"tap \"\"", "line 2: empty component name"},
        {"tap 1,2 3,4", "line 2: unexpected \"3,4\""},
        {"hold 1,2", "line 2: expected a duration such as 1.5s"},
        {"hold 1,2 0s", "line 2: expected a duration such as 1.5s"},
        {"hold 1,2 -1s", "line 2: expected a duration such as 1.5s"},
        {"swipe 1,2", "line 2: expected a point X,Y"},
        {"pinch 1,2 -5 10", "line 2: expected a finger distance in pixels"},
        {"text ABCD", "line 2: expected a quoted text"},
        {"text \"open", "line 2: unterminated quote"},
        {"wait-scene", "line 2: expected a scene name"},
        {"wait-for", "line 2: expected a quoted component name or a point X,Y"},
        {"wait-for List", "line 2: expected a quoted component name or a point X,Y"},
        {"wait-for 1;2", "line 2: expected a quoted component name or a point X,Y"},
        {"wait-for 1,2 3,4", "line 2: unexpected \"3,4\""},
        {"wait-for \"\"", "line 2: empty component name"},
        {"wait 5", "line 2: expected a duration such as 1.5s"},
        {"shot", "line 2: expected a file name"},
        {"back now", "line 2: unexpected \"now\""},
    };
    for (const auto& [line, message] : cases) {
        std::string error;
        EXPECT_FALSE(vardel::InputScript::parse(std::string("back\n") + line, error)) << line;
        EXPECT_EQ(error, message) << line;
    }
}

TEST(InputScriptTest, AFileThatCannotBeReadSaysSo)
{
    std::string error;
    EXPECT_FALSE(vardel::InputScript::read("/nonexistent/input.txt", error));
    // The message names the path and has no line number, as no line was reached.
    EXPECT_EQ(error, "cannot read the input script /nonexistent/input.txt");
}

} // namespace
