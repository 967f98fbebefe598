/*
 * Runs the option result window from its opening to its closing and records the stages it passes
 * through. `withAttack` makes items whose option name, lines and attack decide which stages have
 * something to show, `open` creates the window and fetches it from the window stack, and
 * `runToFinish` steps it to the finished state. Skips and the back key must shorten that path, and
 * closing must call back exactly once. The last test compares the finished window with a stored
 * image.
 */
#include "../FusionFixture.h"

#include "gui/WindowManager.h"
#include "item_fusion/FusionStatusView.h"
#include "item_fusion/option/FusionGrowOptionFrame.h"
#include "item_fusion/option/FusionGrowOptionResult.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fusiontest::FusionFixture;
using fusiontest::optioned;
using jqv::FusionGrowOptionResult;

// An empty name adds no core detail, which stands for an item without an option, so the frame gets
// no before side. The item's own attack is always 100, so two items can differ in attack just by
// `optionAttack`: 0 against 26 is a status change, 26 against 26 is none.
jqv::FusionItemOne withAttack(const std::string& name, const std::vector<std::string>& lines,
                              int optionAttack)
{
    jqv::ItemOne item(std::make_shared<jqv::ItemSrcOne>());
    jqv::CoreDetail core;
    core.name = name;
    if (!name.empty()) {
        item.coreDetails.push_back(core);
    }
    for (const std::string& line : lines) {
        jqv::CoreSkill skill;
        skill.name = line;
        item.coreInfo.skills.push_back(skill);
    }
    item.status.attack = 100;
    item.coreInfo.status.attack = optionAttack;
    return jqv::FusionItemOne(item);
}

class FusionGrowOptionResultTest : public FusionFixture {
protected:
    std::shared_ptr<FusionGrowOptionResult> open(const jqv::FusionItemOne& before,
                                                 const jqv::FusionItemOne& after)
    {
        FusionGrowOptionResult::CreateParam param{before, after, [this] { ++m_closeCalls; }, true};
        jqv::gui::WindowManager::createWindow<FusionGrowOptionResult>(nullptr, param);
        settle();
        // Null when no window was made, since then nothing is on the stack; the test of incomplete
        // layouts relies on this.
        return stacked<FusionGrowOptionResult>();
    }

    // Steps until finished, noting every stage seen and the highest target.
    std::vector<int> runToFinish(FusionGrowOptionResult& window, int frames = 600)
    {
        std::vector<int> stages;
        // The frame limit keeps a window that gets stuck from hanging the test; its list of stages
        // then lacks the finished one and the comparison fails.
        for (int i = 0; i < frames && !window.isState(FusionGrowOptionResult::kStateFinished); ++i) {
            noteStage(window, stages);
            harness().step(1);
        }
        // The loop stops as soon as the finished state is reached, before noting it, so it is
        // noted here.
        noteStage(window, stages);
        return stages;
    }

    void noteStage(FusionGrowOptionResult& window, std::vector<int>& stages)
    {
        // Records changes only: states 2, 2, 2, 4 on successive steps become 2, 4.
        if (stages.empty() || stages.back() != window.getState()) {
            stages.push_back(window.getState());
        }
        // Keeps the maximum over all calls and is not reset, so it covers every window that the
        // test has run so far.
        m_highestTarget = std::max(m_highestTarget, window.getTargetHeight());
    }

    static void back(FusionGrowOptionResult& window)
    {
        jqv::KeypadEventDispatcher::EventInfo info{jqv::KeypadEventDispatcher::kKeyBack};
        window.onKeypadClicked(&info);
    }

    int m_closeCalls = 0;
    float m_highestTarget = 0.0F;
};

TEST_F(FusionGrowOptionResultTest, TheStagesFollowEachOtherAndPassOverWhatIsMissing)
{
    struct Case {
        const char* name;
        jqv::FusionItemOne before;
        jqv::FusionItemOne after;
        // Compared with the window's raw state numbers; 4 drops out when the attack is 26 on both
        // sides.
        std::vector<int> stages;
    };
    const Case cases[] = {
        {"first option with a status change",
         withAttack("", {}, 0),
         withAttack("Keen", {"Fire Edge"}, 26),
         {2, 4, 5, 6}},
        {"no status change",
         withAttack("Dull", {"Ice"}, 26),
         withAttack("Keen", {"Fire Edge"}, 26),
         {2, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFusion();
        const auto pWindow = open(c.before, c.after);
        ASSERT_TRUE(pWindow);
        ASSERT_TRUE(pWindow->getOptionFrame());
        EXPECT_EQ(pWindow->getOptionFrame()->getBeforeSide() != nullptr, !c.before.getCoreDetails().empty());
        // Without the effect in the package the icon ends as the window opens.
        std::vector<int> stages = runToFinish(*pWindow);
        // State 0 is removed so that the result does not depend on whether the window is still in
        // it when the recording begins.
        stages.erase(std::remove(stages.begin(), stages.end(), 0), stages.end());
        EXPECT_EQ(stages, c.stages);
        EXPECT_EQ(m_closeCalls, 0);
        pWindow->closeUI();
        EXPECT_EQ(m_closeCalls, 1) << "the close callback runs when the closing starts";
        EXPECT_TRUE(stacked<FusionGrowOptionResult>()) << "the window is still there while it closes";
        harness().step(120);
        EXPECT_FALSE(stacked<FusionGrowOptionResult>());
        EXPECT_EQ(m_closeCalls, 1);
        // The loop's next window counts into the same member.
        m_closeCalls = 0;
    }
}

TEST_F(FusionGrowOptionResultTest, ALongOptionSectionStopsAtTheScrollAreaAndScrollsAtTheEnd)
{
    startFusion();
    const std::vector<std::string> lines(30, "A long option line");
    const auto pWindow = open(withAttack("", {}, 0), withAttack("Keen", lines, 26));
    ASSERT_TRUE(pWindow);
    // Called for its effect on `m_highestTarget`, which also takes in the finished stage, so the
    // 100 of the close button area is part of the maximum.
    runToFinish(*pWindow);
    ASSERT_TRUE(pWindow->isState(FusionGrowOptionResult::kStateFinished));
    // The scroll area is 300 high: the panel grows to at most 300 + 280 in the option stages.
    EXPECT_FLOAT_EQ(m_highestTarget, 580.0F + 100.0F) << "the close button area adds its height after";
}

TEST_F(FusionGrowOptionResultTest, SkipAndTheBackKeyShortenThePresentationAndTheBackKeyClosesAtTheEnd)
{
    startFusion();
    const auto pWindow = open(withAttack("", {}, 0), withAttack("Keen", {"Fire Edge"}, 26));
    ASSERT_TRUE(pWindow);
    harness().runUntil([&] { return pWindow->isState(FusionGrowOptionResult::kStateOption); }, 300);
    ASSERT_TRUE(pWindow->isState(FusionGrowOptionResult::kStateOption));
    // The first back key acts as a skip: the window has to finish within three steps without
    // calling the close callback. Only the second one closes it.
    back(*pWindow);
    harness().step(3);
    EXPECT_TRUE(pWindow->isState(FusionGrowOptionResult::kStateFinished));
    EXPECT_EQ(m_closeCalls, 0);
    back(*pWindow);
    EXPECT_EQ(m_closeCalls, 1);
    // The closing takes time, so the first window has to be gone before the second is opened and
    // looked up on the stack.
    harness().step(120);
    ASSERT_FALSE(stacked<FusionGrowOptionResult>());

    // A skip during the status stage's delay runs the pending stage at once.
    startFusion();
    const auto pSecond = open(withAttack("", {}, 0), withAttack("Keen", {"Fire Edge"}, 26));
    ASSERT_TRUE(pSecond);
    harness().runUntil([&] { return pSecond->isState(FusionGrowOptionResult::kStateStatus); }, 600);
    ASSERT_TRUE(pSecond->isState(FusionGrowOptionResult::kStateStatus)) << pSecond->getState();
    // One skip has to lead from the status stage to the finished state within two steps.
    pSecond->onTapSkip(nullptr, nullptr);
    harness().step(2);
    EXPECT_TRUE(pSecond->isState(FusionGrowOptionResult::kStateFinished));
}

TEST_F(FusionGrowOptionResultTest, ALayoutWithoutAPartMakesNoWindow)
{
    for (const char* part : {"groupRoot", "groupOption", "btnSkip", "scrollerArea",
                             "image9StatusAfterSkillNameBG", "groupCloseBtnArea"}) {
        startFusion(
            {{FusionGrowOptionResult::kLayoutFile, fusiontest::optionResult(fusiontest::Layout(part))}});
        EXPECT_FALSE(open(optioned("", {}), optioned("Keen", {}))) << part;
    }
}

// The fixture layout moved so that its panel, centred on the lower left corner of "groupRoot", is
// on the screen.
std::string onScreen(std::string layout)
{
    const std::string root = "name = \"root\"";
    // The pattern includes the opening quote, so `name = "groupRoot"` does not match. The layout
    // has to contain the root's name in just this form, as `replace` throws when `find` has found
    // nothing.
    return layout.replace(layout.find(root), root.size(), root + ", anchor = {0, 0}, position = {630, 640}");
}

TEST_F(FusionGrowOptionResultTest, TheFinishedStageIsDrawn)
{
    startFusion({{"gui/fusion/grow/guiFusionGrowOptionResult.lua", onScreen(fusiontest::optionResult())}});
    const auto pWindow = open(withAttack("", {}, 0), withAttack("Keen", {"Fire Edge", "Sharp"}, 26));
    ASSERT_TRUE(pWindow);
    runToFinish(*pWindow);
    ASSERT_TRUE(pWindow->isState(FusionGrowOptionResult::kStateFinished));
    // Only the finished frames are drawn in pixels.
    harness().usePixels();
    harness().step(30);
    // The stored image depends on the names, the two option lines, the attack of 26 and the
    // position set by `onScreen`; a change to any of them calls for a new image.
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR) +
                                                                        "/option_result_finished.png"));
}

} // namespace
