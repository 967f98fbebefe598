/*
 * Runs the window that presents the result of an extension, from its opening to its closing. The
 * window moves through numbered stages, each shown only when the two items differ in what it
 * presents, while its panel grows towards a target height. The tests make the items with
 * extended(), create the window with open() and step frame by frame, reading the stage after each
 * frame. Skipping drops the pauses but not the content. Closing works only at the end; it calls
 * the owner back once, while the window is still on the stack.
 */
#include "../FusionFixture.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "gui/WindowManager.h"
#include "item_fusion/extend/FusionExtendFrameLevelCapStep.h"
#include "item_fusion/extend/FusionExtendFramePowerRelease.h"
#include "item_fusion/extend/FusionExtendIcon.h"
#include "item_fusion/extend/FusionExtendParam.h"
#include "item_fusion/extend/FusionExtendResult.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/testing/GoldenImage.h"
#include "engine/text/TextLabel.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fusiontest::FusionFixture;
using jqv::FusionExtendResult;

// An item of the level cap, status and options given; a core of an empty name gives an empty
// option name.
jqv::FusionItemOne extended(int levelCap, int attack, int defense, const std::vector<std::string>& cores = {})
{
    // Rarity and step stay equal between items made here, so two of them can differ only in level
    // cap, attack, defense and options.
    jqv::ItemOne item(std::make_shared<jqv::ItemSrcOne>());
    item.levelCap = levelCap;
    item.status.attack = attack;
    item.status.defense = defense;
    for (const std::string& name : cores) {
        jqv::CoreDetail core;
        core.name = name;
        item.coreDetails.push_back(core);
    }
    return jqv::FusionItemOne(item);
}

class FusionExtendResultTest : public FusionFixture {
protected:
    // The result is null when the window could not be made. The callback notes whether the window
    // was still stacked when it ran, which shows the order of callback and closing.
    std::shared_ptr<FusionExtendResult> open(const jqv::FusionItemOne& before,
                                             const jqv::FusionItemOne& after, bool showsOption = false)
    {
        jqv::gui::WindowManager::createWindow<FusionExtendResult>(
            nullptr, std::make_shared<FusionExtendResult::CreateParam>(
                         engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), before, after,
                         [this] {
                             ++m_closeCalls;
                             m_stackedAtCallback = static_cast<bool>(stacked<FusionExtendResult>());
                         },
                         showsOption));
        settle();
        return stacked<FusionExtendResult>();
    }

    template <class T> T* part(const FusionExtendResult& window, const std::string& name) const
    {
        return window.getLayout()->findChildComponentByName<T>(name);
    }

    // The last stage begins before the OK button appears, since a pause may lie between them, so
    // both are needed.
    bool finished(const FusionExtendResult& window) const
    {
        return window.getState() == FusionExtendResult::kStateFinished &&
               part<jqv::gui::Button>(window, "btnOK")->isVisible();
    }

    // Steps until the OK button shows, noting every stage seen and the frames each lasted.
    std::vector<int> runToFinish(FusionExtendResult& window, int frames = 2400)
    {
        // The list starts with the stage the window is in now and grows only when the stage
        // differs after a frame. A stage that begins and ends within one frame is therefore never
        // noted.
        std::vector<int> stages{window.getState()};
        m_statusShown = false;
        for (int i = 0; i < frames && !finished(window); ++i) {
            harness().step(1);
            // Kept once it was true, so the result tells whether the group showed at any frame and
            // not just at the last.
            m_statusShown = m_statusShown || part<jqv::gui::Group>(window, "groupStatus")->isVisible();
            if (stages.back() != window.getState()) {
                stages.push_back(window.getState());
            }
        }
        return stages;
    }

    // The frames spent in `stage` with the panel standing still before it grows again.
    int pauseIn(FusionExtendResult& window, FusionExtendResult::StateView stage)
    {
        // This also returns when the frame limit is reached, and the loop below then counts
        // whatever pause is left, which the caller compares with the expected length.
        harness().runUntil([&] { return window.getState() == stage; }, 2400);
        int paused = 0;
        // Counts the frames until the window stops waiting. The limit of 600 ends the loop if that
        // never happens.
        while (window.isWaiting() && paused < 600) {
            harness().step(1);
            ++paused;
        }
        return paused;
    }

    // The same key skips while the presentation runs and closes the window once it has finished.
    static void back(FusionExtendResult& window)
    {
        jqv::KeypadEventDispatcher::EventInfo info{jqv::KeypadEventDispatcher::kKeyBack};
        window.onKeypadClicked(&info);
    }

    int m_closeCalls = 0;
    bool m_stackedAtCallback = false;
    bool m_statusShown = false;
};

TEST_F(FusionExtendResultTest, TheStagesShowWhatChangedAndTheirHeights)
{
    struct Case {
        const char* name;
        jqv::FusionItemOne before;
        jqv::FusionItemOne after;
        bool showsOption;
        // 0 is the opening, 1 the icon, 2 the status lines, 3 the level cap, 4 the option and 5
        // the end. Stage 1 is absent from the rows that gain an option, because the icon there
        // ends within its first frame.
        std::vector<int> stages;
        // The number of status values that differ: attack 100 to 126 and defense 50 to 45 make two
        // lines, while an equal value makes none.
        int lines;
        // The level-cap and option frames together. An option counts only when it is asked for and
        // has a name, so both the row without the flag and the one with the empty name expect 0.
        int frames;
    };
    // An item that gained an option plays an effect that the fixture lacks: its icon ends at once,
    // within the frame the icon stage begins.
    const Case cases[] = {
        {"equal statuses", extended(40, 100, 50), extended(40, 100, 50), false, {0, 1, 5}, 0, 0},
        {"status only", extended(40, 100, 50), extended(40, 126, 45), false, {0, 1, 2, 5}, 2, 0},
        {"level cap and status", extended(40, 100, 50), extended(50, 126, 50), false, {0, 1, 2, 3, 5}, 1, 1},
        {"option not asked for", extended(40, 100, 50), extended(40, 100, 50, {"Keen"}), false, {0, 5}, 0, 0},
        {"option only", extended(40, 100, 50), extended(40, 100, 50, {"Keen"}), true, {0, 4, 5}, 0, 1},
        {"an empty option name", extended(40, 100, 50), extended(40, 100, 50, {""}), true, {0, 5}, 0, 0},
        {"everything", extended(40, 100, 50), extended(50, 126, 50, {"Keen"}), true, {0, 2, 3, 4, 5}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFusion();
        const auto pWindow = open(c.before, c.after, c.showsOption);
        ASSERT_TRUE(pWindow);
        EXPECT_EQ(runToFinish(*pWindow), c.stages);
        ASSERT_TRUE(finished(*pWindow));
        EXPECT_EQ(pWindow->getStatusLines()->getParamLineCount(), c.lines);
        EXPECT_EQ(m_statusShown, c.lines > 0) << "groupStatus shows only with a changed line";
        const float lineHeight = pWindow->getStatusLines()->getParamLabelHeight();
        // Lines: their labels and the line gap of 20; frames: the skill line's 4, two gaps, 124
        // each and 28 for both; the OK button's 26.
        float expected = 200.0F + 26.0F;
        if (c.lines > 0) {
            expected += lineHeight * static_cast<float>(c.lines) + 20.0F;
        }
        // For the row with everything the sum is 200 + 26, one line height + 20, and 4 + 40 + 248
        // + 28, which is 566 plus the line height. The 28 is added only when both frames are
        // there.
        if (c.frames > 0) {
            expected += 4.0F + 40.0F + 124.0F * static_cast<float>(c.frames) + (c.frames == 2 ? 28.0F : 0.0F);
        }
        EXPECT_FLOAT_EQ(pWindow->getTargetHeight(), expected);
        // The OK button may show while the panel still grows its last 26.
        harness().step(240);
        EXPECT_FLOAT_EQ(part<jqv::gui::Group>(*pWindow, "groupRoot")->getContentSize().height, expected);
        EXPECT_EQ(part<jqv::gui::Group>(*pWindow, "groupFrame")->isVisible(), c.frames > 0);
        // The option frame has to exist exactly when stage 4 was seen, so a frame without its
        // stage fails as well as a stage without its frame.
        EXPECT_EQ(static_cast<bool>(pWindow->getOptionFrame()),
                  std::find(c.stages.begin(), c.stages.end(), 4) != c.stages.end());
        EXPECT_EQ(m_closeCalls, 0);
        pWindow->onTapClose(nullptr, nullptr);
        // The window needs some frames to go away, so the stack is checked only after 60 of them.
        harness().step(60);
        EXPECT_EQ(m_closeCalls, 1);
        EXPECT_TRUE(m_stackedAtCallback) << "the callback runs before the close request";
        EXPECT_FALSE(stacked<FusionExtendResult>());
        // The fixture lives through all the rows, so the count is cleared for the next one.
        m_closeCalls = 0;
    }
}

TEST_F(FusionExtendResultTest, TheFramesWaitAPauseAfterTheLinesAndTheOkButtonASecondAfterTheOption)
{
    struct Case {
        const char* name;
        jqv::FusionItemOne after;
        bool showsOption;
        FusionExtendResult::StateView pausedStage;
        // The pause in frames at 60 to the second: 0.2 s gives 12 and 1.0 s gives 60. The
        // comparison allows one frame either way, because counting begins at a frame's end.
        int pauseFrames;
    };
    const Case cases[] = {
        {"0.2 s before the frame area", extended(50, 126, 50), false, FusionExtendResult::kStateLevelCap, 12},
        {"1.0 s before the OK button", extended(40, 100, 50, {"Keen"}), true,
         FusionExtendResult::kStateFinished, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFusion();
        const auto pWindow = open(extended(40, 100, 50), c.after, c.showsOption);
        ASSERT_TRUE(pWindow);
        const int paused = pauseIn(*pWindow, c.pausedStage);
        EXPECT_NEAR(paused, c.pauseFrames, 1);
        runToFinish(*pWindow);
        EXPECT_TRUE(finished(*pWindow));
        // The window is taken down without a tap, so that the next row starts with an empty stack.
        jqv::gui::WindowManager::terminateAllWindowSync();
        settle();
    }
}

TEST_F(FusionExtendResultTest, DifferencesShowTheirSignInTheirColour)
{
    startFusion();
    const auto pWindow = open(extended(40, 100, 50), extended(40, 126, 45));
    ASSERT_TRUE(pWindow);
    struct Line {
        const char* value;
        const char* diff;
        const char* valueText;
        const char* diffText;
        engine::Color3B colour;
    };
    // A gain is written without a plus sign, 126 - 100 as "26", and only its colour marks it. A
    // loss carries its minus sign, 45 - 50 as "-5".
    const Line lines[] = {
        {"labelAttackValue", "labelDiffAttackValue", "126", "26",
         jqv::EquipmentDetailWindow::s_diffGreaterColor},
        {"labelDefenseValue", "labelDiffDefenseValue", "45", "-5",
         jqv::EquipmentDetailWindow::s_diffLessColor},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.value);
        EXPECT_EQ(part<jqv::gui::LabelTTF>(*pWindow, line.value)->getText(), line.valueText);
        auto* pDiff = part<jqv::gui::LabelTTF>(*pWindow, line.diff);
        EXPECT_EQ(pDiff->getText(), line.diffText);
        // The shared colours have no alpha, so each is widened to an opaque one before the
        // comparison.
        EXPECT_EQ(pDiff->getTextLabel()->getTextColor(),
                  engine::Color4B(line.colour.r, line.colour.g, line.colour.b, 255));
    }
    // The HP of both items is the same, so its row has to be hidden and not show a difference of
    // 0.
    EXPECT_FALSE(part<jqv::gui::Group>(*pWindow, "groupHPValue")->isVisible());
}

TEST_F(FusionExtendResultTest, SkipRunsTheRestWithoutPausesAndTheBackKeyClosesOnlyAtTheEnd)
{
    startFusion();
    // Takes away the sounds recorded so far, so that the count at the end covers this window
    // alone.
    takePlayedEffects();
    const auto pWindow = open(extended(40, 100, 50), extended(50, 126, 50, {"Keen"}), true);
    ASSERT_TRUE(pWindow);
    // In the opening a skip does nothing and is not kept for later.
    pWindow->onTapSkip(nullptr, nullptr);
    harness().runUntil([&] { return pWindow->getState() == FusionExtendResult::kStateStatus; }, 600);
    // runUntil also comes back at its limit, so the stage is checked again before the test builds
    // on it.
    ASSERT_EQ(pWindow->getState(), FusionExtendResult::kStateStatus);
    // Four frames into the stage the panel must still be below its target; a jump to the full
    // height would fail here.
    harness().step(4);
    EXPECT_LT(part<jqv::gui::Group>(*pWindow, "groupRoot")->getContentSize().height,
              pWindow->getTargetHeight())
        << "the panel still grows smoothly";
    back(*pWindow);
    // Without the 0.2 s and 1.0 s pauses every stage runs in the frames that follow.
    harness().step(6);
    EXPECT_TRUE(finished(*pWindow)) << pWindow->getState();
    EXPECT_TRUE(part<jqv::gui::Group>(*pWindow, "groupStatus")->isVisible());
    EXPECT_TRUE(part<jqv::gui::Group>(*pWindow, "groupFrame")->isVisible());
    EXPECT_EQ(m_closeCalls, 0);
    // The presentation has finished, so the second press of the same key closes the window. The
    // first one skipped and must not have called back.
    back(*pWindow);
    harness().step(60);
    EXPECT_EQ(m_closeCalls, 1);
    EXPECT_TRUE(m_stackedAtCallback);
    EXPECT_FALSE(stacked<FusionExtendResult>());
    const std::vector<std::string> played = takePlayedEffects();
    // The pop-up sound has to be heard once in all, although the skip rushed through several
    // stages.
    EXPECT_EQ(std::count(played.begin(), played.end(),
                         effectPath(jqv::MultiID(std::string(fusiontest::kPopUpSound)))),
              1);
}

TEST_F(FusionExtendResultTest, SkipInTheIconStageShowsTheOkButtonWithoutThePauses)
{
    startFusion();
    const auto pWindow = open(extended(40, 100, 50), extended(50, 126, 50, {"Keen"}), true);
    ASSERT_TRUE(pWindow);
    harness().runUntil([&] { return pWindow->getState() == FusionExtendResult::kStateIcon; }, 600);
    pWindow->onTapSkip(nullptr, nullptr);
    harness().step(8);
    EXPECT_TRUE(finished(*pWindow)) << pWindow->getState();
    EXPECT_FLOAT_EQ(part<jqv::gui::Group>(*pWindow, "groupRoot")->getContentSize().height,
                    pWindow->getTargetHeight());
}

TEST_F(FusionExtendResultTest, ALayoutWithoutAPartMakesNoWindow)
{
    // The list mixes the large groups with single value labels, so that a gap deep in the status
    // block is covered too.
    for (const char* part :
         {"groupItemIcon", "groupRoot", "groupStatus", "groupFrame", "imageLineStatus", "imageLineSkill",
          "image9BG", "btnOK", "btnSkip", "groupMagicDefensePValue", "labelDiffDarkValue", "labelHPValue"}) {
        startFusion({{FusionExtendResult::kLayoutFile, fusiontest::extendResult(fusiontest::Layout(part))}});
        EXPECT_FALSE(open(extended(40, 100, 50), extended(50, 126, 50))) << part;
    }
}

TEST_F(FusionExtendResultTest, AFrameThatCannotBeMadeHidesNothingElse)
{
    // Only the background of the level-cap frame is withheld; the option frame has its own
    // pictures.
    m_missingPictures = {jqv::FusionExtendFrameLevelCapStep::kImageBGPath};
    startFusion();
    const auto pWindow = open(extended(40, 100, 50), extended(50, 126, 50, {"Keen"}), true);
    ASSERT_TRUE(pWindow);
    EXPECT_FALSE(pWindow->getLevelCapFrame());
    ASSERT_TRUE(pWindow->getOptionFrame());
    // Stage 3 drops out with its frame, and the window goes on to the option and the end without
    // waiting for it.
    EXPECT_EQ(runToFinish(*pWindow), (std::vector<int>{0, 2, 4, 5}));
    EXPECT_EQ(pWindow->getStatusLines()->getParamLineCount(), 1);
    EXPECT_TRUE(m_statusShown);
}

// The finished presentation on the software device: a changed status line, the level-cap frame and
// the option frame.
class FusionExtendResultGoldenTest : public FusionExtendResultTest {
protected:
    // The fixture layout moved so that its panel, centred on the left edge of "groupRoot", is on
    // the screen.
    static std::string onScreen(std::string layout)
    {
        const std::string root = "name = \"root\"";
        // The layout is taken by value, so the caller's text is not changed. The search includes
        // the quotes, so it does not stop at "groupRoot", and the anchor and position are written
        // right after the name.
        return layout.replace(layout.find(root), root.size(),
                              root + ", anchor = {0, 0}, position = {630, 0}");
    }
};

TEST_F(FusionExtendResultGoldenTest, TheFinishedStageIsDrawn)
{
    startFusion({{FusionExtendResult::kLayoutFile, onScreen(fusiontest::extendResult())}});
    const std::shared_ptr<FusionExtendResult> pWindow =
        open(extended(40, 100, 50), extended(50, 126, 50, {"Keen"}), true);
    ASSERT_TRUE(pWindow);
    // The presentation runs to its end first, and 240 more frames then let the panel reach its
    // full height, so the picture does not depend on how far it had grown.
    runToFinish(*pWindow);
    ASSERT_TRUE(finished(*pWindow));
    harness().step(240);
    // Only the finished frames are drawn in pixels.
    harness().usePixels();
    // These frames are the first drawn in pixels, and the picture compared below is what they
    // leave on the screen.
    harness().step(30);
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR) +
                                                                        "/extend_result_finished.png"));
}

} // namespace
